#include "platform/controls/FormPlacement.h"

#include "platform/core/ClassName.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/PlacementRecord.h"
#include "platform/core/ProfileFile.h"
#include "platform/desktop/FrameKeeper.h"
#include "platform/desktop/Screen.h"
#include "platform/desktop/ScreenFit.h"
#include "platform/forms/FormHost.h"

#include <QMetaObject>
#include <QRect>
#include <cstdio>

namespace huebox {

using placement::Edges;
using placement::ShowState;

namespace {

Edges EdgesOf(const QRect& frame)
{
    return Edges{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

void Report(const std::exception& error) { ReportError(error); }

} // namespace

std::string TFormPlacement::FileName() const
{
    if (!iniFileName_.empty())
        return iniFileName_;
    const std::string program = ProgramFilePath();
    return ChangeFileExt(ExtractFileName(program), ".INI");
}

std::string TFormPlacement::Section() const
{
    if (!iniSection_.empty() || !form_)
        return iniSection_;
    return std::string(UnqualifiedClassName(form_->metaObject()->className()));
}

void TFormPlacement::Loaded()
{
    auto* form = qobject_cast<TForm*>(parent());
    if (!form || form_)
        return;
    form_ = form;
    keeper_ = new TFrameKeeper(form, this);
    form->SetHook(this, this);
}

bool TFormPlacement::IsPropertyStored(std::string_view name) const
{
    if (name == "IniFileName")
        return !iniFileName_.empty();
    if (name == "IniSection")
        return !iniSection_.empty();
    if (name == "Active")
        return !active_;
    if (name == "Options")
        return options_ != TPlacementOptions(fpState | fpPosition);
    if (name == "UseRegistry")
        return useRegistry_;
    if (name == "PreventResize")
        return preventResize_;
    return true;
}

void TFormPlacement::FormShowing()
{
    if (shown_)
        return;
    shown_ = true;
    if (!active_)
        return;
    try {
        RestoreFormPlacement();
    } catch (const std::exception& error) {
        Report(error);
    }
}

void TFormPlacement::FormCloseAgreed()
{
    if (active_ && restored_)
        SaveReportingFailure(0);
}

void TFormPlacement::FormDestroying()
{
    if (active_ && restored_ && !savedSinceRestore_)
        SaveReportingFailure(1);
}

void TFormPlacement::FormEvent(const QEvent& event)
{
    if (keeper_)
        keeper_->WindowEvent(event);
}

void TFormPlacement::SaveReportingFailure(int visible)
{
    try {
        Save(visible);
    } catch (const std::exception& error) {
        Report(error);
    }
}

// The restore:
//  1. Position (fpPosition): "NormPos" as four comma-separated integers, a missing or unreadable one
//     taken from the window's current left, top, right, bottom; "PixelsPerInch" defaults to the
//     current density. The rectangle is applied when at least one of "MinMaxPos" and "NormPos" was
//     found, the stored density is the current one and right > left. It is the frame's, so its size
//     includes the frame; a frame whose caption is out of reach is moved so that it can be dragged
//     again, and one wholly off every screen comes back onto the nearest one. Where window
//     positions are not known, only the size is applied.
//  2. State (fpState): minimised: the window opens normal and then the whole application minimises;
//     maximised; otherwise normal.
//  3. The window is repainted.
void TFormPlacement::RestoreFormPlacement()
{
    if (!form_)
        return;
    restored_ = true;
    savedSinceRestore_ = false;
    // Read once: every key of the restore comes from the same reading of the file.
    const TMemIniFile ini(FileName());
    const placement::StoredPlacement stored =
        placement::ReadPlacement(ini, Section(), ScreenWidth(), ScreenHeight(), ScreenPixelsPerInch());
    if (options_ & fpPosition)
        RestorePosition(stored);
    if (options_ & fpState)
        RestoreState(stored);
    form_->update();
}

void TFormPlacement::RestorePosition(const placement::StoredPlacement& stored)
{
    // "Flags" and the minimised and maximised positions have no counterpart in this window system;
    // all that counts of them is whether "MinMaxPos" is there.
    if (stored.minMaxPos.empty() && stored.normPos.empty())
        return;
    const QRect current = form_->frameGeometry();
    const Edges edges = placement::ReadEdges(stored.normPos, EdgesOf(current));
    if (stored.pixelsPerInch != ScreenPixelsPerInch() || edges.right <= edges.left)
        return;
    QRect frame = FrameFromEdges(edges.left, edges.top, edges.right, edges.bottom);
    if (!WindowPositionsKnown()) {
        // The window system places the window; only its size is the program's to give.
        if (!preventResize_)
            keeper_->GiveFrame(QRect(current.topLeft(), frame.size()));
        return;
    }
    if (preventResize_) {
        // The frame is moved; the window inside it keeps its size.
        frame.setSize(current.size());
        form_->move(BringCaptionOntoScreen(frame).topLeft());
        return;
    }
    keeper_->GiveFrame(BringCaptionOntoScreen(frame));
}

void TFormPlacement::RestoreState(const placement::StoredPlacement& stored)
{
    const Qt::WindowStates plain = form_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    switch (placement::ShowStateOf(stored.showCmd)) {
    case ShowState::Minimised: {
        form_->setWindowState(plain);
        // The window is not on the screen yet: the program's windows are minimised once it is.
        QMetaObject::invokeMethod(this, [] { MinimizeAllWindows(); }, Qt::QueuedConnection);
        break;
    }
    case ShowState::Maximised:
        form_->setWindowState(plain | Qt::WindowMaximized);
        keeper_->ExpectMaximised();
        break;
    case ShowState::Normal:
        form_->setWindowState(plain);
        break;
    }
}

void TFormPlacement::Save(int visible)
{
    if (!form_)
        return;
    // Read afresh and written in one replace: the keys are either all old or all new, and other
    // sections and lines stay as they are in the file now.
    TMemIniFile ini(FileName());
    const std::string section = Section();
    placement::PlacementRecord record;
    // The application counts as minimised when its window is.
    record.show = keeper_->Minimised()    ? ShowState::Minimised
                  : keeper_->Maximised() ? ShowState::Maximised
                                         : ShowState::Normal;
    record.pixelsPerInch = ScreenPixelsPerInch();
    record.visible = visible;
    const QMargins margins = keeper_->NormalMargins().value_or(QMargins());
    record.minMaxPos = placement::WriteEdges(
        Edges{placement::kNoPosition, placement::kNoPosition, -margins.left(), -margins.bottom()});
    const std::optional<QRect> frame = keeper_->NormalFrame();
    if (frame)
        record.normPos = EdgesOf(*frame);
    if (!WindowPositionsKnown()) {
        // Where the window is cannot be known: the position stays as the file has it, and only the
        // size is new; a file that has none gets none.
        const placement::StoredPlacement stored =
            placement::ReadPlacement(ini, section, ScreenWidth(), ScreenHeight(), record.pixelsPerInch);
        if (stored.normPos.empty() || !frame) {
            record.normPos.reset();
            record.minMaxPos.reset();
        } else {
            const Edges at = placement::ReadEdges(stored.normPos, Edges{});
            record.normPos = Edges{at.left, at.top, at.left + frame->width(), at.top + frame->height()};
            if (!stored.minMaxPos.empty())
                record.minMaxPos = stored.minMaxPos;
        }
    } else if (!frame) {
        // Nothing learnt of the frame: the file keeps what it has.
        record.minMaxPos.reset();
    }
    placement::WritePlacement(ini, section, ScreenWidth(), ScreenHeight(), record);
    ini.UpdateFile();
    savedSinceRestore_ = true;
}

} // namespace huebox
