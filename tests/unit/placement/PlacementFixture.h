#pragma once
// A window with a menu bar and a placement component whose file lies in a fresh folder, and the
// application's error box replaced by a list of the messages it would show.
//
// The offscreen window system has one 800 x 800 screen at 96 pixels per inch, and it gives every
// window on the screen a frame two pixels wide on each side (unknown before the first show).

#include "platform/controls/FormPlacement.h"
#include "platform/forms/Form.h"

#include <QRect>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class PlacementTest : public ::testing::Test {
protected:
    // Where the window stands before its first show, as the window's creation handler left it,
    // and the size of its client area (menu bar included).
    static constexpr QPoint kStart{100, 100};
    static constexpr QSize kClient{300, 400};
    static constexpr int kFrame = 2;

    void SetUp() override;
    void TearDown() override;

    // Builds the window (SetUp builds the first one): `prepare` gives it handlers of its own before
    // the placement component attaches itself, as the window's description does.
    void Build(const std::function<void(huebox::TForm&)>& prepare = {});
    // Destroys the window and builds the next run's.
    void Rebuild(const std::function<void(huebox::TForm&)>& prepare = {});

    // The first show; the work the window queues for after it is done too.
    void Show();
    // The close request of the close box or the Close command.
    void Close();
    void Destroy();
    // Runs the pending events.
    static void Settle();

    std::string Folder() const { return folder_; }
    std::string PlacementFile() const { return folder_ + "huebox.pos"; }
    void WriteBytes(const std::string& path, const std::string& bytes) const;
    std::string ReadBytes(const std::string& path) const;
    // A placement file with the window's section holding `lines` (each ended by CR LF).
    void WritePlacement(const std::vector<std::string>& lines) const;
    std::string ReadPlacement() const { return ReadBytes(PlacementFile()); }
    bool PlacementExists() const;

    huebox::TForm* form = nullptr;
    huebox::TFormPlacement* placement = nullptr;
    std::vector<std::string> errors;

private:
    QTemporaryDir dir_;
    std::string folder_;
};
