// Showing, writing and extending a high-score list on the high-score window's labels.
#include "highscores/window/basHighScore.h"

#include "highscores/window/frmHighScores.h"
#include "platform/Cp1252.h"
#include "platform/Platform.h"

#include <QFile>
#include <vector>

namespace {

// The list file holds names as Windows-1252 bytes, while the Qt labels take UTF-8 through these
// two helpers.
QString FromCp1252(const std::string& bytes) {
    return QString::fromStdString(Cp1252ToUtf8(bytes));
}

std::string ToCp1252(const QString& text) {
    return Utf8ToCp1252(text.toStdString());
}

} // namespace

// The waiting name is put into its label before SaveHighScores, which reads the new place's score
// and name from the labels. Both must run before the labels are reset below.
void ShowHighScores(const std::string& fileName) {
    frmHighScores& form = frmHighScores::Load();
    form.show();
    form.raise();
    form.activateWindow();
    form.TakeKeysFromNow();
    if (!form.txtAddName->isHidden()) {
        form.txtAddName_LostFocus();
    }
    SaveHighScores();
    // The labels are reset first, so a file with fewer places, or none, leaves the rest showing
    // the never-set texts.
    for (int16_t k = 1; k <= kHighScorePlaces; ++k) {
        form.lblScore(k)->setText(QString::fromLatin1(kNeverSetScore));
        form.lblName(k)->setText(QString::fromLatin1(kNeverSetName));
    }
    form.txtFilename->setText(QString::fromStdString(fileName));
    int16_t k = 1;
    // ReadHighScoreFile gives at most kHighScorePlaces entries, so k stays within 1 to 10.
    for (const HighScoreEntry& place : ReadHighScoreFile(fileName)) {
        form.lblName(k)->setText(FromCp1252(place.Name));
        form.lblScore(k)->setText(QString::fromStdString(place.Score));
        ++k;
    }
}

void SaveHighScores() {
    frmHighScores* form = frmHighScores::Loaded();
    // Only a new entry is saved: looking at a list leaves the folder as it was, also where the
    // player may not write it.
    if (form == nullptr || form->NewPlace == 0) {
        return;
    }
    const HighScoreEntry newEntry{ToCp1252(form->lblScore(form->NewPlace)->text()),
                                  ToCp1252(form->lblName(form->NewPlace)->text())};
    // NewPlace is cleared before the write, so a later call, as when the window closes, does not
    // enter this score again, even after a failed write.
    form->NewPlace = 0;
    const std::string fileName = form->txtFilename->text().toStdString();
    const platform::Result<> saved = SaveHighScoreFile(fileName, newEntry);
    if (!saved) {
        const QString shown =
            QFile::decodeName(QByteArray::fromStdString(platform::ProgramPath(fileName)));
        platform::ShowMessage(
            "The following error occurred when attempting to write the highscore file: " +
            shown.toStdString() + ": " + saved.Reason());
    }
}

void AddHighScore(int16_t score, const std::string& fileName) {
    ShowHighScores(fileName);
    frmHighScores& form = frmHighScores::Load();
    std::vector<HighScoreEntry> places;
    for (int16_t k = 1; k <= kHighScorePlaces; ++k) {
        places.push_back({ToCp1252(form.lblScore(k)->text()), {}});
    }
    // Only the scores matter to HighScorePlace; the labels were just filled from the file by
    // ShowHighScores.
    const int16_t k = HighScorePlace(places, score);
    if (k == 0) {
        return;
    }
    // Copying from the bottom up moves each label before it is overwritten, and the tenth place
    // drops off.
    for (int16_t j = kHighScorePlaces; j > k; --j) {
        form.lblScore(j)->setText(form.lblScore(j - 1)->text());
        form.lblName(j)->setText(form.lblName(j - 1)->text());
    }
    form.lblScore(k)->setText(QString::fromStdString(ScoreText(score)));
    form.NewPlace = k;
    form.txtAddName->setGeometry(form.lblName(k)->geometry());
    form.txtAddName->show();
    // The tag carries the place number that txtAddName_LostFocus reads to put the typed name into
    // its label.
    form.txtAddName->setProperty("Tag", QString::number(k));
    form.txtAddName->clear();
    form.txtAddName->setFocus();
}
