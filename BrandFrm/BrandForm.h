#pragma once
// The hidden branding dialog: after the pass phrase has been typed, it takes a sales line and a web
// address and writes them to the branding file it was given; whoever opened it says what happens
// once the file is saved.

#include "bindings/TBrandForm.h"
#include "platform/core/StringList.h"
#include "platform/forms/Form.h"

#include <functional>
#include <memory>
#include <string>

namespace huebox {

// The controls are the fields of ui::TBrandForm, generated from the dialog's description.
class TBrandForm : public TForm, public ui::TBrandForm {
    Q_OBJECT
public:
    TBrandForm();
    ~TBrandForm() override;

    // Set by the window that opens the dialog, before it is shown: the file the two lines go to, and
    // what to do once they are saved there.
    std::string BrandingFile;
    std::function<void()> BrandingSaved;

    // Event handlers, named in the window description.
    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);
    // Shows the entry panel exactly while the edit holds the pass phrase.
    void edPasswordChange(QObject* Sender);
    // Accept: checks the entries, saves the branding file, reports it saved, closes.
    void BitBtn1Click(QObject* Sender);

protected:
    void BindDescription() override { ui::TBrandForm::Bind(*this); }

private:
    // The two lines of the branding file, gathered to be written.
    std::unique_ptr<TStringList> BrandLines;
};

} // namespace huebox
