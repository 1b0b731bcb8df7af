#pragma once
// The main window built from the program's own description, with its data folder in a fresh
// temporary folder; the branding dialog opened on top of it. Message boxes, the error box, the
// shell and the keyboard are replaced by recorders, and the branding file beside the test program
// is removed before and after each test.

#include "BrandFrm/BrandForm.h"
#include "ColorPicker/ColorSelectorForm.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class QWidget;

class BrandingTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds and shows the main window; its creation applies the branding file.
    void OpenMainWindow();
    void CloseMainWindow();
    // A new branding dialog, shown without a modal loop so that the test can type and click.
    void OpenDialog();
    void CloseDialog();

    // Types into an edit key by key, as a user does.
    static void Type(QWidget* edit, const QString& text);
    // Empties the pass phrase edit and types the text.
    void TypePassword(const QString& text);
    // The pass phrase this program was built with.
    static QString PassPhrase();
    // Types the pass phrase so that the entry panel shows.
    void Unlock();
    void ClickAccept();

    // Where the main window looks for the branding file: beside the running (test) program.
    static std::string BrandingPath();
    static void WriteFile(const std::string& path, const std::string& bytes);
    static std::string ReadFile(const std::string& path);
    std::string TempFolder() const { return dir_.path().toStdString() + "/"; }

    huebox::TColorSelectorForm* mainWindow = nullptr;
    huebox::TBrandForm* dialog = nullptr;
    // Texts of the plain message boxes, and what the pass phrase edit held while each was up.
    std::vector<std::string> messages;
    std::vector<std::string> passwordWhileMessage;
    // Messages of the application's error box.
    std::vector<std::string> errors;
    std::vector<std::string> opened;

private:
    QTemporaryDir dir_;
};
