#include "BrandFrm/BrandForm.h"

#include "BrandFrm/PassPhrase.h"
#include "platform/controls/Button.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/desktop/MessageBox.h"

namespace huebox {

TBrandForm::TBrandForm() = default;
TBrandForm::~TBrandForm() = default;

void TBrandForm::FormCreate(QObject*) { BrandLines = std::make_unique<TStringList>(); }

void TBrandForm::FormDestroy(QObject*) { BrandLines.reset(); }

void TBrandForm::edPasswordChange(QObject*) { pnlEntry->setVisible(IsPassPhrase(edPassword->Text())); }

void TBrandForm::BitBtn1Click(QObject*)
{
    if (pnlEntry->isHidden()) {
        ShowMessage("Incorrect password");
        edPassword->SetText("");
        return;
    }
    if (edcaption->text().isEmpty()) {
        ShowMessage("enter a label caption");
        return;
    }
    if (edURL->text().isEmpty()) {
        ShowMessage("enter a URL");
        return;
    }
    BrandLines->Clear();
    BrandLines->Add(edcaption->Text());
    BrandLines->Add(edURL->Text());
    // A failed save raises "Cannot create file <path>" for the application's error box; the old
    // file stays whole, and the dialog stays open with the entries as typed.
    BrandLines->SaveToFile(BrandingFile);
    if (BrandingSaved)
        BrandingSaved();
    Close();
}

} // namespace huebox
