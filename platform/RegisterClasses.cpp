#include "platform/Button.h"
#include "platform/CaptionButtons.h"
#include "platform/ClassRegistry.h"
#include "platform/DataLabel.h"
#include "platform/Edit.h"
#include "platform/FormPlacement.h"
#include "platform/GradPanel.h"
#if __has_include("platform/HTMLViewer.h")
#include "platform/HTMLViewer.h"
#define HUEBOX_HAVE_VIEWER 1
#endif
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/StrHolder.h"
#include "platform/URLLabel.h"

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
#ifdef HUEBOX_HAVE_VIEWER
    RegisterControl<THTMLViewer>("THTMLViewer");
#endif
    RegisterComponent<TMainMenu>("TMainMenu");
    RegisterComponent<TMenuItem>("TMenuItem");
    RegisterComponent<TStrHolder>("TStrHolder");
    RegisterComponent<TFormPlacement>("TFormPlacement");
    RegisterComponent<TFormRoller>("TFormRoller");
    RegisterComponent<TFormTopmost>("TFormTopmost");
}

} // namespace huebox
