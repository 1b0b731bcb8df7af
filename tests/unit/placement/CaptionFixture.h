#pragma once
// A shown window with a menu bar and both caption buttons, as the main window has them.

#include "platform/controls/CaptionButtons.h"
#include "platform/forms/Form.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class CaptionTest : public ::testing::Test {
protected:
    static constexpr QPoint kStart{120, 80};
    static constexpr QSize kClient{265, 350};

    void SetUp() override
    {
        form = new huebox::TForm();
        form->menuBar()->addAction(QStringLiteral("&Close"));
        form->move(kStart);
        form->resize(kClient);
        // In the main window's order: the always-on-top button first.
        topmost = new huebox::TFormTopmost(form);
        roller = new huebox::TFormRoller(form);
        topmost->Loaded();
        roller->Loaded();
        roller->OnRollerChanged.Set([this](QObject* sender, bool rollUp) {
            EXPECT_EQ(sender, roller);
            changes.push_back(rollUp);
        });
        form->show();
        Settle();
    }

    void TearDown() override { delete form; }

    static void Settle()
    {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }

    // The texts of the window menu's entries, separators as "-".
    std::vector<std::string> MenuTexts() const
    {
        std::vector<std::string> texts;
        for (const QAction* action : roller->WindowMenu()->actions())
            texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        return texts;
    }

    huebox::TForm* form = nullptr;
    huebox::TFormTopmost* topmost = nullptr;
    huebox::TFormRoller* roller = nullptr;
    std::vector<bool> changes;
};

// Which pixels of a 12 x 11 glyph are drawn, row by row, '#' for drawn.
inline std::vector<std::string> GlyphPixels(const QToolButton* button)
{
    const QImage image = button->icon().pixmap(QSize(12, 11)).toImage();
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x)
            row += image.pixelColor(x, y).alpha() > 128 ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}
