/*
 * Registers each platform control and component under the class name descriptions use, paired with
 * its C++ type and the header that declares it. Visual controls go through RegisterControl; menus,
 * the string holder, the placement and the caption buttons, which are not widgets of their own, go
 * through RegisterComponent.
 */
#include "platform/controls/Button.h"
#include "platform/controls/CaptionButtons.h"
#include "platform/controls/DataLabel.h"
#include "platform/controls/Edit.h"
#include "platform/controls/FormPlacement.h"
#include "platform/controls/GradPanel.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/StrHolder.h"
#include "platform/controls/URLLabel.h"
#include "platform/forms/ClassRegistry.h"
#include "platform/forms/Menu.h"
#include "platform/viewer/HTMLViewer.h"

namespace huebox {

// Must run before any description naming one of these classes is read; each name here maps to
// exactly one type.
void RegisterPlatformClasses()
{
    RegisterControl<TPanel>("TPanel", "platform/controls/Panel.h");
    RegisterControl<TLabel>("TLabel", "platform/controls/Label.h");
    RegisterControl<TCoolLabel>("TCoolLabel", "platform/controls/Label.h");
    RegisterControl<TURLlabel>("TURLlabel", "platform/controls/URLLabel.h");
    RegisterControl<TEdit>("TEdit", "platform/controls/Edit.h");
    RegisterControl<TImage>("TImage", "platform/controls/Image.h");
    RegisterControl<TButton>("TButton", "platform/controls/Button.h");
    // TBitBtn has no type of its own: a description naming it gets a plain TButton, with the same
    // properties and OnClick.
    RegisterControl<TButton>("TBitBtn", "platform/controls/Button.h");
    RegisterControl<TGradPanel>("TGradPanel", "platform/controls/GradPanel.h");
    RegisterControl<TDataLabel>("TDataLabel", "platform/controls/DataLabel.h");
    RegisterControl<THTMLViewer>("THTMLViewer", "platform/viewer/HTMLViewer.h");
    RegisterComponent<TMainMenu>("TMainMenu", "platform/forms/Menu.h");
    RegisterComponent<TMenuItem>("TMenuItem", "platform/forms/Menu.h");
    RegisterComponent<TStrHolder>("TStrHolder", "platform/controls/StrHolder.h");
    RegisterComponent<TFormPlacement>("TFormPlacement", "platform/controls/FormPlacement.h");
    // Both caption buttons share one header, so their two entries name the same file.
    RegisterComponent<TFormRoller>("TFormRoller", "platform/controls/CaptionButtons.h");
    RegisterComponent<TFormTopmost>("TFormTopmost", "platform/controls/CaptionButtons.h");
}

} // namespace huebox
