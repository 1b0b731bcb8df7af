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

void TBrandForm::DeclareHandlers(THandlerTable& handlers)
{
    handlers.Add("FormCreate", this, &TBrandForm::FormCreate);
    handlers.Add("FormDestroy", this, &TBrandForm::FormDestroy);
    handlers.Add("edPasswordChange", this, &TBrandForm::edPasswordChange);
    handlers.Add("BitBtn1Click", this, &TBrandForm::BitBtn1Click);
}

void TBrandForm::BindFields()
{
    Label4 = Field<TLabel>("Label4");
    Label1 = Field<TLabel>("Label1");
    edPassword = Field<TEdit>("edPassword");
    pnlEntry = Field<TPanel>("pnlEntry");
    Label2 = Field<TLabel>("Label2");
    edcaption = Field<TEdit>("edcaption");
    Label3 = Field<TLabel>("Label3");
    edURL = Field<TEdit>("edURL");
    BitBtn1 = Field<TButton>("BitBtn1");
}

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
