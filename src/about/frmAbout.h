// The About window: the program's name and version, and a button that opens the maker's web
// page. Modal, without the platform's frame, and open at most once.
#pragma once

#include "platform/qt/PictureBox.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>

class frmAbout : public QDialog {
    Q_OBJECT
public:
    ~frmAbout() override;

    // Opens the About window modally; returns once it has closed.
    static void ShowModal();
    // Closes the About window if it is open, applying nothing (a lost game does this).
    static void CloseIfOpen();
    // The open About window, or null.
    static frmAbout* Current();

    void Form_Load();
    void cmdOK_Click();
    void cmdWebSite_Click();

    PictureBox* Picture2;
    PictureBox* Image2;
    QLabel* lblVersion;
    QFrame* Line4;
    QFrame* Line3;
    PictureBox* cmdWebSite;
    QFrame* Line1;
    PictureBox* cmdOK;

private:
    explicit frmAbout(QWidget* parent);

    static frmAbout* current_;
};

// The maker's web page that the web-site button opens.
inline constexpr const char* kMakerWebPage = "https://rovuzu.example.org/software/?from=vokskf";
