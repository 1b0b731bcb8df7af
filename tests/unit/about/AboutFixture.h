#pragma once
// The About box built from the program's own description, shown without a modal loop so that the
// test can type and click, and the main window whose About command runs it modally. The shell and
// the error box are replaced by recorders.

#include "About/AboutBox.h"
#include "ColorPicker/ColorSelectorForm.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class AboutTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void OpenBox();
    void CloseBox();
    void OpenMainWindow();

    huebox::TAboutBox* box = nullptr;
    huebox::TColorSelectorForm* mainWindow = nullptr;
    std::vector<std::string> opened;
    std::vector<std::string> errors;

private:
    QTemporaryDir dir_;
};
