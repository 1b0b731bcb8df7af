#pragma once
// The hidden branding dialog: after the pass phrase has been typed, it takes a sales line and a web
// address, writes them to the main window's branding file and has the main window show them.

#include "platform/Form.h"
#include "platform/core/StringList.h"

#include <memory>

namespace huebox {

class TButton;
class TEdit;
class TLabel;
class TPanel;

class TBrandForm : public TForm {
    Q_OBJECT
public:
    TBrandForm();
    ~TBrandForm() override;

    TLabel* Label4 = nullptr;
    TLabel* Label1 = nullptr;
    TEdit* edPassword = nullptr;
    TPanel* pnlEntry = nullptr;
    TLabel* Label2 = nullptr;
    TEdit* edcaption = nullptr;
    TLabel* Label3 = nullptr;
    TEdit* edURL = nullptr;
    TButton* BitBtn1 = nullptr;

    // Event handlers, bound by name in the window description.
    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);
    // Shows the entry panel exactly while the edit holds the pass phrase.
    void edPasswordChange(QObject* Sender);
    // Accept: checks the entries, saves the branding file, has the main window apply it, closes.
    void BitBtn1Click(QObject* Sender);

protected:
    void DeclareHandlers(THandlerTable& handlers) override;
    void BindFields() override;

private:
    // The two lines of the branding file, gathered to be written.
    std::unique_ptr<TStringList> BrandLines;
};

} // namespace huebox
