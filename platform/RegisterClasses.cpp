#include "platform/controls/Button.h"
#include "platform/controls/CaptionButtons.h"
#include "platform/controls/DataLabel.h"
#include "platform/controls/Edit.h"
#include "platform/controls/FormPlacement.h"
#include "platform/controls/GradPanel.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Menu.h"
#include "platform/controls/Panel.h"
#include "platform/controls/StrHolder.h"
#include "platform/controls/URLLabel.h"
#include "platform/forms/ClassRegistry.h"
#include "platform/viewer/HTMLViewer.h"

namespace huebox {

void RegisterPlatformClasses()
{
    RegisterControl<TPanel>("TPanel");
    RegisterControl<TLabel>("TLabel");
    RegisterControl<TCoolLabel>("TCoolLabel");
    RegisterControl<TURLlabel>("TURLlabel");
    RegisterControl<TEdit>("TEdit");
    RegisterControl<TImage>("TImage");
    RegisterControl<TButton>("TButton");
    RegisterControl<TButton>("TBitBtn");
    RegisterControl<TGradPanel>("TGradPanel");
    RegisterControl<TDataLabel>("TDataLabel");
    RegisterControl<THTMLViewer>("THTMLViewer");
    RegisterComponent<TMainMenu>("TMainMenu");
    RegisterComponent<TMenuItem>("TMenuItem");
    RegisterComponent<TStrHolder>("TStrHolder");
    RegisterComponent<TFormPlacement>("TFormPlacement");
    RegisterComponent<TFormRoller>("TFormRoller");
    RegisterComponent<TFormTopmost>("TFormTopmost");
}

} // namespace huebox
