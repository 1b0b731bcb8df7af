// The two windows the main window opens: the About box and the hidden branding dialog. Each is
// created when asked for, shown modally and destroyed here, also when an error escapes.
#include "ColorPicker/ColorSelectorForm.h"

#include "About/AboutBox.h"
#include "BrandFrm/BrandForm.h"
#include "datafolder/DataFolder.h"
#include "platform/core/Files.h"
#include "platform/Application.h"
#include "platform/desktop/Keyboard.h"

namespace huebox {

namespace {

// Destroys the window when the handler that created it is left.
class TDestroyOnExit {
public:
    explicit TDestroyOnExit(TForm* form) : form_(form) {}
    ~TDestroyOnExit() { form_->Destroy(); }
    TDestroyOnExit(const TDestroyOnExit&) = delete;
    TDestroyOnExit& operator=(const TDestroyOnExit&) = delete;

private:
    TForm* form_;
};

} // namespace

void TColorSelectorForm::About1Click(QObject*)
{
    AboutBox = Application->CreateSecondaryForm<TAboutBox>();
    struct ForgetBox {
        ~ForgetBox() { AboutBox = nullptr; }
    } forget;
    TDestroyOnExit destroy(AboutBox);
    AboutBox->ShowModal();
}

// Ctrl+Shift+click on the logo, the only way into the branding dialog. The keys are those held
// when the click (the left button's release) arrives; Alt and the others do not matter.
void TColorSelectorForm::Image1Click(QObject*)
{
    if (!IsKeyDown(TModifierKey::Control))
        return;
    if (!IsKeyDown(TModifierKey::Shift))
        return;
    TBrandForm* form = Application->CreateSecondaryForm<TBrandForm>();
    TDestroyOnExit destroy(form);
    // An installed copy saves into the user's settings, whose folder may not be there yet.
    form->BrandingFile = folders_.brandingSave;
    ForceFolder(ExtractFilePath(folders_.brandingSave));
    form->BrandingSaved = [this] { LoadBranding(); };
    form->ShowModal();
}

} // namespace huebox
