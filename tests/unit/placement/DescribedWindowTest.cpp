// The three components in a window built from a description, coupled the way the main window
// couples them: the roll-up handler switches the placement off while the window is rolled up.

#include "platform/Application.h"
#include "platform/controls/CaptionButtons.h"
#include "platform/controls/FormPlacement.h"
#include "platform/core/ProfileText.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormLoader.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>

using namespace huebox;

namespace {

// The window's description, written to a file in SetUp. FormTopmost comes before FormRoller1; the
// corner and menu test checks that order. The handler names here must be the methods that
// BindDescription connects.
const char* const kDescription = R"(object PlacementTestForm: TPlacementTestForm
  Left = 100
  Top = 100
  Caption = ' Color Picker'
  ClientWidth = 265
  ClientHeight = 331
  Menu = MainMenu1
  OnCreate = FormCreate
  OnShow = FormShow
  OnDestroy = FormDestroy
  object FormPlacement1: TFormPlacement
  end
  object MainMenu1: TMainMenu
    object Close1: TMenuItem
      Caption = '&Close'
    end
    object About1: TMenuItem
      Caption = '&About'
    end
  end
  object FormTopmost: TFormTopmost
  end
  object FormRoller1: TFormRoller
    OnRollerChanged = FormRoller1RollerChanged
  end
end
)";

} // namespace

class TPlacementTestForm : public TForm {
    Q_OBJECT
public:
    // Set by the fixture's SetUp before any form is built, because DescriptionResource and
    // FormCreate read them while the form is being made.
    static inline std::string descriptionFile;
    static inline std::string placementFile;

    TFormPlacement* FormPlacement1 = nullptr;
    TFormTopmost* FormTopmost = nullptr;
    TFormRoller* FormRoller1 = nullptr;
    // Which of the window's handlers ran, in order, so a test can tell whether FormDestroy has run
    // yet.
    std::vector<std::string> calls;
    // The frame as the show handler saw it; if it equals the restored frame, the restore ran
    // before the handler.
    QRect frameAtShow;

    // Points the placement at the test's file inside the create handler, before the first show
    // reads it.
    void FormCreate(QObject*) { FormPlacement1->SetIniFileName(placementFile); }
    void FormShow(QObject*)
    {
        calls.push_back("FormShow");
        frameAtShow = frameGeometry();
    }
    void FormDestroy(QObject*) { calls.push_back("FormDestroy"); }
    // The coupling under test: while the window is rolled up, the placement is inactive, so a
    // close in that state saves nothing and the file keeps the last normal frame.
    void FormRoller1RollerChanged(QObject*, bool RollUp) { FormPlacement1->SetActive(!RollUp); }

protected:
    std::string DescriptionResource() const override { return descriptionFile; }
    // What the build generates for a program's window, written out by hand: this description is
    // written at run time.
    void BindDescription() override
    {
        // Each name must match an object name in kDescription.
        FormPlacement1 = Field<TFormPlacement>("FormPlacement1");
        FormTopmost = Field<TFormTopmost>("FormTopmost");
        FormRoller1 = Field<TFormRoller>("FormRoller1");
        OnCreate.Connect(this, &TPlacementTestForm::FormCreate);
        OnShow.Connect(this, &TPlacementTestForm::FormShow);
        OnDestroy.Connect(this, &TPlacementTestForm::FormDestroy);
        FormRoller1->OnRollerChanged.Connect(this, &TPlacementTestForm::FormRoller1RollerChanged);
    }
};

namespace {

class DescribedWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const std::string folder = dir_.path().toStdString() + "/";
        TPlacementTestForm::descriptionFile = folder + "TPlacementTestForm.hbd";
        TPlacementTestForm::placementFile = folder + "huebox.pos";
        std::ofstream(TPlacementTestForm::descriptionFile, std::ios::binary) << kDescription;
        // The topmost component's request is replaced by one that does nothing; TearDown clears it
        // again.
        TFormTopmost::SetStayOnTopRequest([](QWidget*, bool) {});
        // The application's error box is replaced by the errors list, so tests can check that no
        // message would have been shown.
        Application->SetErrorPresenter([this](const std::string&, const std::string& message) { errors.push_back(message); });
        Open();
    }

    void TearDown() override
    {
        // CloseAndDestroy leaves form null, so a test that ends with the window already destroyed
        // is not destroyed twice.
        if (form)
            form->Destroy();
        Application->SetErrorPresenter({});
        TFormTopmost::SetStayOnTopRequest({});
    }

    // The next run of the window: built, created, shown.
    void Open()
    {
        // Each call is a fresh run of the program's window: a new object that reads the
        // description and the placement file again.
        form = new TPlacementTestForm();
        form->Create();
        form->show();
        Settle();
    }

    void CloseAndDestroy()
    {
        // The close comes first because the placement saves on close; Destroy alone would skip
        // that save.
        form->close();
        form->Destroy();
        form = nullptr;
    }

    static void Settle()
    {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }

    static void WritePlacement(const std::string& bytes)
    {
        // Truncates the file, so earlier content never survives under the new bytes.
        std::ofstream(TPlacementTestForm::placementFile, std::ios::binary | std::ios::trunc) << bytes;
    }

    static std::string ReadPlacement()
    {
        std::ifstream in(TPlacementTestForm::placementFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    TPlacementTestForm* form = nullptr;
    std::vector<std::string> errors;

private:
    QTemporaryDir dir_;
};

} // namespace

TEST_F(DescribedWindowTest, ComponentsKeepTheirDefaultsAndTheDesignedClientArea)
{
    const TFormPlacement& placement = *form->FormPlacement1;
    EXPECT_TRUE(placement.Active());
    // Defaults: state and position are restored, but size handling stays at PreventResize false.
    EXPECT_EQ(placement.Options(), TFormPlacement::TPlacementOptions(TFormPlacement::fpState | TFormPlacement::fpPosition));
    EXPECT_EQ(placement.IniSection(), "");
    EXPECT_EQ(placement.Section(), "TPlacementTestForm");
    EXPECT_FALSE(placement.UseRegistry());
    EXPECT_FALSE(placement.PreventResize());
    EXPECT_FALSE(form->FormRoller1->RollUp());
    EXPECT_TRUE(form->FormRoller1->Animate());
    EXPECT_EQ(form->FormRoller1->AnimateSpeed(), 8);
    EXPECT_EQ(form->FormRoller1->RemainHeight(), 2);
    EXPECT_FALSE(form->FormTopmost->Topmost());
    EXPECT_EQ(form->ClientArea()->height(), 331);

    // A description written back holds only what differs from the defaults.
    std::vector<std::string> saved;
    // Only IniFileName differs from its default, and only because FormCreate set it; the roller,
    // left untouched, writes nothing.
    for (const auto& property : DescribeComponent(form->FormPlacement1).properties)
        saved.push_back(property.name);
    EXPECT_EQ(saved, std::vector<std::string>{"IniFileName"});
    EXPECT_TRUE(DescribeComponent(form->FormRoller1).properties.empty());
}

TEST_F(DescribedWindowTest, RestoreRunsBeforeTheWindowsShowHandler)
{
    CloseAndDestroy();
    // NormPos holds left, top, right and bottom of the whole frame: 10,20,310,420 gives a 300 x
    // 400 frame at 10,20.
    WritePlacement("[TPlacementTestForm]\r\nNormPos=10,20,310,420\r\n");
    Open();
    // No FormDestroy yet, and frameAtShow already equals the stored frame, so the restore ran
    // before the show handler.
    EXPECT_EQ(form->calls, std::vector<std::string>{"FormShow"});
    EXPECT_EQ(form->frameAtShow, QRect(10, 20, 300, 400));
    EXPECT_EQ(form->frameGeometry(), QRect(10, 20, 300, 400));
}

TEST_F(DescribedWindowTest, ClosedWhileRolledUpKeepsTheLastNormalPlacement)
{
    // Client area 265 x 350 at 40,50 with the two-pixel frame gives left 38, top 48, right
    // 40+265+2 = 307 and bottom 50+350+2 = 402, the NormPos checked below.
    form->setGeometry(QRect(40, 50, 265, 350));
    form->FormTopmost->SetTopmost(true);
    CloseAndDestroy();
    const std::string normalClose = ReadPlacement();
    ASSERT_NE(normalClose.find("NormPos=38,48,307,402\r\n"), std::string::npos) << normalClose;

    Open();
    // The topmost flag set in the run before is not carried into this run.
    EXPECT_FALSE(form->FormTopmost->Topmost());
    form->FormRoller1->SetRollUp(true);
    EXPECT_FALSE(form->FormPlacement1->Active());
    // The window is moved and narrowed while rolled up; since the placement is inactive, the close
    // below must leave the file byte for byte as the normal close wrote it.
    form->setGeometry(QRect(300, 300, 200, form->height()));
    CloseAndDestroy();
    EXPECT_EQ(ReadPlacement(), normalClose);
    EXPECT_TRUE(errors.empty());

    Open();
    // The next run starts rolled down and active, at the geometry from the last normal close.
    EXPECT_FALSE(form->FormRoller1->RollUp());
    EXPECT_TRUE(form->FormPlacement1->Active());
    EXPECT_EQ(form->geometry(), QRect(40, 50, 265, 350));
}

TEST_F(DescribedWindowTest, RolledDownAgainTheCloseSaves)
{
    form->FormRoller1->SetRollUp(true);
    // Rolling down turns the placement on again through FormRoller1RollerChanged.
    form->FormRoller1->SetRollUp(false);
    EXPECT_TRUE(form->FormPlacement1->Active());
    // A close without Destroy, so the test can read the file and the call list before the window
    // goes.
    form->close();
    const auto text = TProfileText::Parse(ReadPlacement());
    ASSERT_TRUE(text);
    // The close wrote the section again, with the window recorded as not visible.
    EXPECT_EQ(text->Value("TPlacementTestForm", "Visible"), "0");
    EXPECT_EQ(form->calls, std::vector<std::string>{"FormShow"});
    form->Destroy();
    // Destroyed here by hand and nulled, so TearDown does not destroy it again.
    form = nullptr;
}

TEST_F(DescribedWindowTest, CornerAndMenuFollowTheDescriptionsOrder)
{
    QWidget* corner = form->menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(form->FormRoller1->Button()->parentWidget(), corner);
    // FormTopmost is described first, so its button stands left of the roller's button.
    EXPECT_LT(form->FormTopmost->Button()->x(), form->FormRoller1->Button()->x());
    std::vector<std::string> texts;
    for (const QAction* action : form->FormRoller1->WindowMenu()->actions())
        texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    // The roller's entry comes first, then the topmost entry, each followed by a separator.
    EXPECT_EQ(texts, (std::vector<std::string>{"Roll up", "-", "Always on &top", "-"}));
}

#include "DescribedWindowTest.moc"
