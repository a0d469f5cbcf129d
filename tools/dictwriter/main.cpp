// rovuzu-dictwriter: writes a dictionary file, enciphered unless --plain is given, from the
// vocabulary table.
#include "vocabulary/VocabularyTable.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

int Usage() {
    std::cerr << "usage: rovuzu-dictwriter [--plain] TABLE OUT\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    bool enciphered = true;
    int first = 1;
    if (argc > 1 && std::string_view(argv[1]) == "--plain") {
        enciphered = false;
        first = 2;
    }
    if (argc - first != 2) {
        return Usage();
    }
    const std::string tablePath = argv[first];
    const std::string outPath = argv[first + 1];

    std::ifstream table(tablePath, std::ios::binary);
    if (!table) {
        std::cerr << "rovuzu-dictwriter: cannot open " << tablePath << "\n";
        return 1;
    }
    std::string file;
    try {
        file = DictionaryFromTable(table, enciphered);
    } catch (const TableError& error) {
        std::cerr << "rovuzu-dictwriter: " << tablePath << ", " << error.what() << "\n";
        return 1;
    }
    // Written whole or not at all, so a failed run never leaves a file that looks current.
    const std::string partPath = outPath + ".part";
    std::ofstream out(partPath, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    out.close();
    if (!out || std::rename(partPath.c_str(), outPath.c_str()) != 0) {
        std::remove(partPath.c_str());
        std::cerr << "rovuzu-dictwriter: cannot write " << outPath << "\n";
        return 1;
    }
    return 0;
}
