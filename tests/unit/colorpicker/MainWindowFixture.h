#pragma once
// A main window built from the program's own description, with its data folder in a fresh
// temporary folder and the error box replaced by a list of the messages it would show.

#include "ColorPicker/ColorSelectorForm.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds (and, when asked, shows) the window; files to prepare go into Folder() first.
    void Open(bool show = true);
    void Destroy();
    std::string Folder() const { return folder_; }
    std::string ReadFile(const std::string& name) const;
    void WriteFile(const std::string& name, const std::string& bytes) const;

    huebox::TColorSelectorForm* form = nullptr;
    std::vector<std::string> errors;

private:
    QTemporaryDir dir_;
    std::string folder_;
};
