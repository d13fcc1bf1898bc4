/*
 * Plays books in the reader and checks its layout, speech, choices, offers, chapter ends and
 * reaction to the phone's slant. ReaderScreen holds the steps for opening a book and showing a
 * line, and ReaderLooks adds the phone and the measurements of what stands on the screen. Most
 * tests launch a returning player, open a book and either read on or call the reader's controllers
 * directly to reach a state quickly. A second suite name for the same fixture runs some of them on
 * a single phone.
 */
#include "core/net/model/ServerStoriesJSONData.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "menu/MenuUIController.h"
#include "menu/prebook/PreBookUIController.h"
#include "platform/base/OutsideText.h"
#include "platform/scene/Picture.h"
#include "reader/UIBookInfo.h"
#include "reader/UIController.h"
#include "story/BookController.h"
#include "story/graph/AJFlowPlayer.h"
#include "story/model/BookLoadData.h"
#include "story/model/DialogChoice.h"
#include "tests/support/journey/Journey.h"

#include <QAccelerometer>
#include <QSensorBackend>
#include <QSensorManager>

namespace fablewick {
namespace {

/// The phone's slant, for a desktop that has no sensor: a pull of gravity along the screen's x and y, in g.
class Slant : public QSensorBackendFactory {
    class Sensor : public QSensorBackend {
    public:
        // The sensor keeps a reference to its Slant and shares one reading object with Qt, so the
        // Slant has to outlive it.
        Sensor(QSensor* sensor, const Slant& slant) : QSensorBackend(sensor), slant_(slant) {
            setReading<QAccelerometerReading>(&reading_);
        }
        // Sends the present pull as soon as the game starts the sensor, so a tilt made before the
        // launch is not lost.
        void start() override { Deliver(); }
        void stop() override {}
        // Turns the pull from g into metres per second squared. A pull of 0.5 along x is reported
        // as -4.905, while z has the same value for every slant.
        void Deliver() {
            constexpr double standardGravity = 9.81;
            // The sensor reports the force that holds the phone up.
            reading_.setX(-slant_.pull.x() * standardGravity);
            reading_.setY(-slant_.pull.y() * standardGravity);
            reading_.setZ(-standardGravity);
            // Tells Qt that the shared reading has changed; filling in the values alone would
            // notify nobody.
            newReadingAvailable();
        }

    private:
        const Slant& slant_;
        QAccelerometerReading reading_;
    };

public:
    // Registered on construction, so a test creates its Slant before the launch, when the game has
    // not yet asked for an accelerometer.
    Slant() { QSensorManager::registerBackend(QAccelerometer::sensorType, Id, this); }
    ~Slant() override { QSensorManager::unregisterBackend(QAccelerometer::sensorType, Id); }

    // Remembers the newest sensor so that Tilt can reach it. The pointer is for that use and does
    // not own the sensor.
    QSensorBackend* createBackend(QSensor* sensor) override { return sensor_ = new Sensor(sensor, *this); }
    // Without a sensor the pull is just stored, and start() delivers it later.
    void Tilt(QPointF to) {
        pull = to;
        if (sensor_)
            sensor_->Deliver();
    }

    QPointF pull;

private:
    static constexpr const char* Id = "journey.slant";
    Sensor* sensor_ = nullptr;
};

class ReaderScreen : public Journey {
protected:
    UIBookInfo& Screen() { return *GC().BookC->GetBookUIC(); }

    // Returns without waiting for the book. That serves tests in which it fails to open, asks for
    // a name first or is watched from its first moment; the others use Open.
    void Start(const QString& book) {
        GC().MenuUI->PreBookUI->Open(book);
        TapReadButton();
    }

    /// Takes the second variant at every step of the intro.
    void Open(const QString& book, const Action& atEachWindow = {}) {
        Start(book);
        WaitForBook();
        if (IsShown("InformationWindow"))
            Tap("InformationWindow/CloseButtonBig"); // The book is not in this language.
        // The tap on the accept button is the loop's step, so it comes after the body. The
        // callback therefore sees each window with its second variant already chosen.
        for (; IsShown("ChooseYourLook"); Tap("ChooseYourLook/AcceptButton")) {
            Tap("ChooseYourLook/2Variant");
            fablewick::Run(atEachWindow);
        }
        // Runs once more for what follows the looks, so a book without any still gets one call.
        // The name is qualified because testing::Test has a private Run of its own.
        fablewick::Run(atEachWindow);
        PassIntro();
        WaitUntilGone("SubchapterDivider");
    }

    void TapPage() { TapAt({0, 20}); }
    void ReadTo(const QString& path) {
        ReadUntil(path, [&] { return IsShown(path); });
    }

    // Hands a line straight to the screen, past the story's flow. CurrentLine() stays where it
    // was, which lets a test tell whether a tap moved the story on or merely acted on the shown
    // line.
    void ShowLine(const QString& speaker, const QString& text) {
        AJMetaCharacterData character;
        character.BaseNameInAtlas = speaker;
        GC().BookC->UIC->ShowDialogueFragment(speaker, character, EChEmotion::Standart, text, false);
    }
};

class ReaderLooks : public ReaderScreen, public testing::WithParamInterface<Phone> {
protected:
    // The phone is set in the constructor, ahead of the test's body and so ahead of the launch.
    ReaderLooks() { phone = GetParam(); }

    // Counts the pieces between spaces that hold more than punctuation. A mark that stands apart,
    // as in French, does not count: "Quoi ?" is one word, and so is "« Oui »".
    static qsizetype Words(const QString& line) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        return std::ranges::count_if(words, [](const QString& word) {
            return std::ranges::any_of(word, [](QChar c) { return !QStringView(u":;!?«»").contains(c); });
        });
    }

    /// The wallet stands beside the home button on every screen, on its line and not out in the top bar's
    /// middle.
    void ExpectTheWalletByTheHomeButton() {
        const QRectF home = OnScreen(WaitFor("TopBlock/HomeButton"));
        const QRectF wallet = OnScreen(WaitFor("TopBlock/PremiumResPlate"));
        // The wallet must start to the right of the home button, with a gap of at most half that
        // button's width. Its centre may be off the button's by a twelfth of the button's height.
        EXPECT_GE(wallet.left(), home.right());
        EXPECT_LE(wallet.left() - home.right(), home.width() / 2);
        EXPECT_NEAR(wallet.center().y(), home.center().y(), home.height() / 12);
        for (const char* plate :
             {"TopBlock/ResourcesPlate", "TopBlock/ResourcesPlateType1", "TopBlock/ResourcesPlateType2"}) {
            // Which plates exist depends on the book's template and its currencies, so those that
            // are not shown are passed over.
            if (IsShown(plate)) {
                EXPECT_NEAR(OnScreen(WaitFor(plate)).center().y(), home.center().y(), home.height() / 12)
                    << plate;
            }
        }
    }

    /// A speaker's portrait reaches no further out than the plate of the line.
    void ExpectPortraitsOverTheirPlates() {
        // The two speakers' blocks are built differently: the hero's plates lie under an inner
        // text block, the other speaker's directly under the role's block.
        for (const auto& [portrait, line] : {std::pair{"MainHeroRolBlock", "MainHeroBlock/TextBlock"},
                                             std::pair{"SecondRoleBlock", "SecondRoleBlock"}}) {
            const auto frames = FindAll(QString("TopAndCharacter/Root/%1/5Agnle").arg(portrait));
            const auto plates = FindAll(QString("TextAndChoices/Root/%1/Backgrounds").arg(line));
            // The teller's lines have no portrait, and this check runs on every line, so a missing
            // part is no failure.
            if (frames.empty() || plates.empty())
                continue;
            const QRectF frame = OnScreen(*frames.front());
            // The group holds several plates, and hidden ones would give wrong bounds. One unit of
            // slack on each side absorbs rounding.
            for (const Node* plate : plates.front()->Children()) {
                if (!plate->IsShown())
                    continue;
                EXPECT_GE(frame.left(), OnScreen(*plate).left() - 1) << portrait;
                EXPECT_LE(frame.right(), OnScreen(*plate).right() + 1) << portrait;
            }
        }
    }

    /// The consequences notice says its words on one line, on a plate that ends with them.
    void ExpectTheConsequencesOnOneLine() {
        const auto& words = Get<Label>("WarningBlock/Text");
        const QRectF plate = OnScreen(WaitFor("WarningBlock"));
        EXPECT_EQ(words.LineCount(), 1) << words.PlainText();
        // The space to the right of the words must be less than half the plate's height, so a
        // plate of fixed width behind short words fails.
        EXPECT_LT(plate.right() - OnScreen(words).right(), plate.height() / 2);
        EXPECT_TRUE(QRectF(QPointF(), Stage::Current().size()).contains(plate));
    }

    /// The reward's diamond follows its amount closely, in every language's words.
    void ExpectTheDiamondByTheReward() {
        // Passes when there is no reward, so it can be called on any chapter end. Tests that need
        // the icon's absence check it themselves.
        if (!IsShown("EndChapterWindow/DiamondIcon"))
            return;
        const Node& icon = WaitFor("EndChapterWindow/DiamondIcon");
        const auto& heading = Get<Label>("EndChapterWindow/Text1");
        // Measures from the heading's last line and not from the label's box, which can be much
        // wider than a short last line.
        const QRectF line = heading.mapRectToScene(heading.LineRect(heading.LineCount() - 1));
        const QRectF diamond = OnScreen(icon);
        const qreal gap = diamond.left() - line.right();
        // A diamond 40 wide must stand more than 4 and less than 20 from the words.
        EXPECT_GT(gap, diamond.width() / 10) << heading.Lines().back();
        EXPECT_LT(gap, diamond.width() / 2) << heading.Lines().back();
        EXPECT_NEAR(diamond.center().y(), line.center().y(), line.height() / 2) << heading.Lines().back();
    }

    /// Without a reward, the heading's last line is the title's, close above the rule, as the reward's would
    /// be.
    void ExpectNoBandWhereTheRewardWas() {
        const auto& heading = Get<Label>("EndChapterWindow/Text1");
        // A fatal failure leaves this helper but not the test that called it, so the test's later
        // checks still run.
        ASSERT_FALSE(IsShown("EndChapterWindow/DiamondIcon"));
        // The reward's line must be gone together with the reward. Left behind empty, it would be
        // the last line and keep the heading away from the rule.
        EXPECT_FALSE(heading.Lines().back().trimmed().isEmpty()) << heading.Lines().join('|').toStdString();
        const QRectF last = heading.mapRectToScene(heading.LineRect(heading.LineCount() - 1));
        const QRectF rule = OnScreen(WaitFor("EndChapterWindow/Rule"));
        // The gap down to the rule must be smaller than the height of one line, so there is no
        // room for a line that was merely blanked.
        EXPECT_LT(rule.top() - last.bottom(), last.height()) << heading.Lines().back();
        EXPECT_TRUE(OnScreen(WaitFor("EndChapterWindow/BackgroundHuge")).contains(OnScreen(heading)));
    }

    void LookThrough(const QString& book) {
        LaunchAsReturningPlayer();
        int step = 0;
        // The counter rises with each call, which gives the intro's pictures the names intro0,
        // intro1 and so on.
        Open(book, [&] { Screenshot(Format("reader-{0}-intro{1}", book, step++)); });
        ExpectTheWalletByTheHomeButton();
        // Parts that still need a picture. Each one is photographed the first time it appears and
        // then struck off; a part that the book does not have simply stays on the list.
        QStringList unseen = {"TellerBlock", "TextBlock",        "SecondRoleBlock",
                              "ChoiceBlock", "ChoiceWith3Lines", "ChoiceWith4Lines",
                              "TimerBlock",  "Wardrobe",         "EndChapterWindow"};
        // The condition does the work here: it is asked again and again while the story moves, and
        // each time it examines the screen before it says whether the chapter has ended.
        ReadUntil("the chapter's end", [&] {
            Screen().CheckFinalizationBuildingDialogFrag();
            // Goes through a copy, because the loop removes entries from the list itself.
            for (const QString& part : QStringList(unseen)) {
                if (IsShown(part) && unseen.removeOne(part))
                    Screenshot("reader-" + book + u'-' + part);
            }
            if (IsShown("EndChapterWindow"))
                ExpectTheDiamondByTheReward();

            ExpectPortraitsOverTheirPlates();
            for (Node* node : FindAll("TextAndChoices/Text")) {
                const auto* label = qobject_cast<Label*>(node);
                EXPECT_FALSE(label->IsCutOff()) << label->PlainText();
                // No word, with or without its French marks, is left alone under a line of several.
                if (const QStringList lines = label->Lines(); lines.size() > 1) {
                    // A last line of one word fails if the line above has three words or more. Two
                    // words above one pass, since moving one down would just leave the other
                    // alone.
                    EXPECT_FALSE(Words(lines.back()) == 1 && Words(lines[lines.size() - 2]) > 2)
                        << lines.join(" / ");
                }
            }
            return IsAtChapterEnd();
        });
    }
};
ON_EVERY_PHONE(ReaderLooks);
/// Journeys that are made in English, whose pictures are looked at in every language and shape.
using ReaderOnPhones = ReaderLooks;
// The alias is the same class under another name, which gives these tests a list of phones of
// their own instead of every phone.
ON_PHONES(ReaderOnPhones, Phones[0]);

TEST_P(ReaderLooks, Verdane) {
    LookThrough("Verdane_1");
}
TEST_P(ReaderLooks, Brivant) {
    LookThrough("Brivant_1");
}
TEST_P(ReaderLooks, Morvaine) {
    LookThrough("Morvaine_1");
}
TEST_P(ReaderLooks, Harrowin) {
    LookThrough("Harrowin_1");
}
TEST_P(ReaderLooks, Selwyn) {
    LookThrough("Selwyn_1");
}

TEST_P(ReaderLooks, NoticesAndWindows) {
    LaunchAsReturningPlayer();
    for (const QString book : {"Verdane_1", "Harrowin_1"}) {
        SCOPED_TRACE(book.toStdString());
        Open(book);
        // Marks the next line to be shown, so it has to come before ShowLine.
        Screen().SetNextDFragKarmaNotice();
        ShowLine("Main", "A line that was reached by the hero's good name.");
        Wait(1.2);
        UIController& ui = *GC().BookC->UIC;
        ui.ShowConsequencesBlock();
        ui.ShowAdditionalInfo(Localiz::G("InBookNotifyCheckpointSaved"));
        // A gain and a loss of the same currency are announced directly after one another, while
        // the two notices above are still up.
        ui.ShowIncreaseResourcesBlock(0, 5);
        ui.ShowIncreaseResourcesBlock(0, -5);
        Screenshot("reader-" + book + "-notices");
        ExpectTheConsequencesOnOneLine();
        // By now each notice must have left by itself, with no tap. One that stayed would also
        // spoil the pictures of the windows that follow.
        Wait(5);
        for (const char* notice : {"WarningBlock", "Notification", "IncreaseResources"})
            EXPECT_FALSE(IsShown(notice)) << notice;

        // The first argument decides what is sold: false for keys and true for diamonds.
        Screen().ShowBuyPremiumWindow(false, -1, 1);
        Screenshot("reader-" + book + "-buy-keys");
        Screen().ShowBuyPremiumWindow(true, 0, 5000);
        Screenshot("reader-" + book + "-buy-diamonds");
        // Reports the failure straight to the screen, without a store. The small window it opens
        // lies over the purchase window, so it is closed first.
        Screen().FailedPurchaseHandler();
        Screenshot("reader-" + book + "-buy-failed");
        EXPECT_TRUE(OnScreen(WaitFor("SmallWindow/BackgroundHuge"))
                        .contains(OnScreen(WaitFor("SmallWindow/SmallButtonLeft/Button"))));
        Tap("SmallWindow/Button");
        Tap("BuyResWindow/SmallButtonLeft/Button");
        Screen().ShowEndChapterWindow(true, false);
        Screenshot("reader-" + book + "-book-end");
        ExpectTheDiamondByTheReward();
        Tap("EndChapterWindow/SmallButtonLeft/Button");
        // The end of a book asks whether to tell of new ones, on Android as on iOS.
        Tap("AskiOSNotificationsWindow/CancelButton");
    }
}

TEST_F(ReaderScreen, ATapFirstFinishesTheLineAndOnlyThenMovesOn) {
    LaunchAsReturningPlayer();
    Open("Verdane_1");
    const QString first = CurrentLine();
    const QString text = QString("A long speech. ").repeated(10);
    ShowLine("Tamsin", text);
    // A new speaker's portrait is still sliding in, so the text is not shown yet. The tap must
    // finish the slide and the whole line of 150 characters together, and leave the story where it
    // is.
    EXPECT_FALSE(IsShown("SecondRoleBlock/Text"));
    TapPage();
    EXPECT_EQ(Get<Label>("SecondRoleBlock/Text").Text(), text);
    EXPECT_EQ(CurrentLine(), first);

    ShowLine("Tamsin", "No slide for the same speaker.");
    EXPECT_TRUE(IsShown("SecondRoleBlock/Text"));
    // Gives the short line time to finish by itself. Without the wait the tap could be spent on
    // completing it, and the story would not move.
    Wait(1);
    TapPage();
    EXPECT_NE(CurrentLine(), first);
}

TEST_F(ReaderScreen, ANewSpeakersPlatesArePaintedWhileThePortraitSlidesIn) {
    LaunchAsReturningPlayer();
    Open("Verdane_1");
    // The speakers alternate so that every line brings a new portrait. The text goes from short to
    // long and back, so the plates change size, and the last line adds the notice.
    const struct {
        const char* speaker;
        const char* block;
        QString text;
        bool karmaNotice;
    } lines[] = {
        {"Tamsin", "SecondRoleBlock/Text", "Short.", false},
        {"Main", "MainHeroBlock/TextBlock/Text", QString("A long speech. ").repeated(12), false},
        {"Tamsin", "SecondRoleBlock/Text", "Short, and it changes what they think of you.", true},
    };
    QQuickWindow& window = Stage::Current();
    for (const auto& line : lines) {
        if (line.karmaNotice)
            Screen().SetNextDFragKarmaNotice();
        ShowLine(line.speaker, line.text);
        // What the portrait itself brings is drawn while it slides.
        Wait(0.2);
        // The moment is useful only while the line is still hidden. If it were already shown, its
        // plates would have been painted before the count begins.
        ASSERT_FALSE(IsShown(line.block)) << line.speaker;
        // Grabbing the window forces a frame, so whatever is due for painting is painted before
        // the count is read. The second grab does the same once the line is there, and an equal
        // count means that the plates were ready in advance.
        window.grabWindow();
        const std::uint64_t painted = Picture::PaintingsMade();
        WaitFor(line.block);
        window.grabWindow();
        EXPECT_EQ(Picture::PaintingsMade(), painted)
            << line.speaker << (line.karmaNotice ? " with the notice" : "");
        // Lets the line and its notice run their course, so that nothing of them falls into the
        // next speaker's count.
        Wait(3);
    }
}

TEST_F(ReaderScreen, ALineTooLongToShowIsCut) {
    // The text to look for in the package is also the start of its replacement. With 7 more
    // characters for each one that the limit allows, the line is too long whatever the limit is.
    const QByteArray start = "The letter was three lines long.";
    ChangePackage("verdane_1_chapter1",
                  {{start, start + QByteArray(" and on").repeated(OutsideText::LongestText)}});
    LaunchAsReturningPlayer();
    Open("Verdane_1");
    // Completes the line at once, as waiting for this much text to appear letter by letter would
    // take long.
    TapPage();
    Wait(0.2);
    const QString shown = Get<Label>("TellerBlock/Text").PlainText();
    EXPECT_TRUE(shown.startsWith(start) && shown.endsWith(u'…')) << shown.left(40).toStdString();
    // The ellipsis is part of the limit: one character fewer of the text is kept to make room for
    // it.
    EXPECT_EQ(shown.size(), OutsideText::LongestText);
}

TEST_F(ReaderScreen, ANewPlaceIsSeenAloneUntilATapWhichSkipsNoLine) {
    LaunchAsReturningPlayer();
    Open("Verdane_1");
    const QString first = CurrentLine();
    GC().BookC->UIC->ChangleLocation(GC().BookC->GetIntroLocation());
    ShowLine("Teller", "Here.");
    // Time alone must not bring the line up. The tap does, and it is used up by that, so
    // CurrentLine() is still the first.
    Wait(1);
    EXPECT_FALSE(IsShown("TellerBlock"));
    TapPage();
    Wait(0.2);
    EXPECT_EQ(Text("TellerBlock/Text"), "Here.");
    EXPECT_EQ(CurrentLine(), first);
}

TEST_F(ReaderScreen, TheAnswerUnderTheLiftingFingerIsChosen) {
    LaunchAsReturningPlayer();
    Open("Verdane_1");
    ReadTo("ChoiceBlock");
    const QPointF first = WaitFor("ChoiceBlock/0").WorldPosition();
    // Presses the first answer and lets go elsewhere. Released away from the answers it chooses
    // nothing, and the choice remains; released over the second, it takes the second.
    const auto slide = [&](QPointF to) {
        Press(first);
        Move(to);
        Release(to);
    };
    slide({0, 200});
    ASSERT_TRUE(GC().BookC->CurrentChoice());
    slide(WaitFor("ChoiceBlock/1").WorldPosition());
    // The notice, the top bar and the story's variable must agree: courage goes from 0 to 2.
    EXPECT_EQ(Text("IncreaseResources/Value"), "+2");
    EXPECT_EQ(Text("res_template/value"), "2");
    EXPECT_EQ(GC().BookC->FlowPlayer->GetVariableValueByName("Currency.Courage"), 2);
}

TEST_F(ReaderScreen, ThePlayersNameIsShownAsTypedAndNeverAsMarkup) {
    LaunchAsReturningPlayer();
    // Start is used here because the name has to be typed before the intro is passed.
    Start("Harrowin_1");
    Type("TypeYourName/InputField", "<b>Jo-Ann 2</b>");
    PassIntro();
    ReadTo("MainHeroBlock/CharacterNameBlock");
    // The tags must appear as plain characters, exactly as they were typed, in the plate above the
    // hero's line.
    EXPECT_EQ(Text("MainHeroBlock/Name"), "<b>Jo-Ann 2</b>");
}

TEST_P(ReaderOnPhones, AnAnswerOutOfReachIsLockedAndBringsAnOffer) {
    LaunchAsReturningPlayer();
    Open("Verdane_1");
    ReadTo("ChoiceBlock/LockIcon");
    // The lock is a part of the answer, so the tap goes to its parent, the answer as a whole. The
    // choice has to stay open after it.
    Tap(*WaitFor("ChoiceBlock/LockIcon").Parent());
    EXPECT_TRUE(GC().BookC->CurrentChoice());
    EXPECT_FALSE(IsShown("OpenOfferButton"));

    // The offer follows a moment after the tap. Going back then shrinks it to a button, which
    // opens it again.
    WaitFor("StandartOfferWindow");
    Screenshot("reader-offer");
    PressBack();
    Screenshot("reader-offer-button");
    Tap("OpenOfferButton");
    EXPECT_TRUE(Screen().IsOfferWindowShowed());

    // Removes the other kind of offer. The book's own window must survive this, as the next two
    // taps need it; DestroyOffersUI then takes it away.
    Screen().DestroyHardOffersUI_IfNeeds();
    Tap("CloseButtonWrapper");
    Tap("OpenOfferButton");
    Screen().DestroyOffersUI();
    EXPECT_FALSE(Screen().IsOfferWindowShowed());
}

TEST_F(ReaderScreen, APurchaseThatOutlastsItsWindowIsOnlyCredited) {
    LaunchAsReturningPlayer([](SaveLoadData& state) { state.Currencies.Diamonds = 0; });
    Open("Verdane_1");
    do {
        // Takes the second answer at each choice until one costs diamonds that the player does not
        // have. The first choices may be free, so the window is looked for after every tap.
        ReadTo("ChoiceBlock");
        Tap("ChoiceBlock/1");
    } while (!IsShown("BuyResWindow"));
    PressBack();
    // The window is still there after the back key, and its own button closes it.
    Tap("BuyResWindow/SmallButtonLeft/Button");
    // The success arrives when the window is gone. The 20 diamonds are credited and shown, but the
    // answer is not taken, because the player has already turned away from it.
    Screen().SuccessPurchaseHandler(true, 20);
    EXPECT_EQ(SavedState().Currencies.Diamonds, 20);
    EXPECT_EQ(Text("res_premium"), "20");
    EXPECT_TRUE(GC().BookC->CurrentChoice());
}

TEST_F(ReaderScreen, TheChapterEndResetsItselfAndSellsNoUnreleasedChapter) {
    // With two chapters released, the first end can lead on and the second cannot. The flag hides
    // the way out after chapter 1 alone.
    EditCatalogue([](ServerStoriesJSONData& catalogue) {
        catalogue.AB_HideExitButtonBetween1And2Chapters = true;
        catalogue.Books.front().Profiles.Public.AvailableChapters = 2;
    });
    LaunchAsReturningPlayer([](SaveLoadData& state) { state.Stats.PlayerFirstStory = "Verdane_1"; });
    Open("Verdane_1");
    GC().BookC->EndCurrentChapter();
    // One diamond is the reward for a chapter: 30 becomes 31.
    EXPECT_EQ(SavedState().Currencies.Diamonds, 31);
    EXPECT_FALSE(IsShown("EndChapterWindow/SmallButtonLeft"));
    ContinueToNextChapter();

    // The same window opens for the second time, so what the first opening hid must be back. A
    // single advert block shows that nothing was added twice.
    GC().BookC->EndCurrentChapter();
    EXPECT_TRUE(IsShown("EndChapterWindow/SmallButtonLeft"));
    EXPECT_TRUE(IsShown("BecomeVIPButtonRight"));
    EXPECT_FALSE(IsShown("ContinueButtonRight"));
    EXPECT_EQ(FindAll("EncChapterDiamondForAd").size(), 1u);
}

TEST_P(ReaderLooks, TheNextChapterTimerStandsUnderItsCaption) {
    // 30.9 minutes are 30 minutes and 54 seconds. The timer still reads 2 days, 5 hours and 30
    // minutes if the start and the reading take most of a minute.
    const DateTime due =
        clock.now + TimeSpan::FromDays(2) + TimeSpan::FromHours(5) + TimeSpan::FromMinutes(30.9);
    EditCatalogue([due](ServerStoriesJSONData& catalogue) {
        catalogue.Books.front().Profiles.Public.AvailableChapters = 1;
        catalogue.Books.front().UpdateDate_UTC = due.ToString("yyyy-MM-ddTHH:mm:ss");
    });
    LaunchAsReturningPlayer([](SaveLoadData& state) { state.Stats.PlayerFirstStory = "Verdane_1"; });
    Open("Verdane_1");
    GC().BookC->EndCurrentChapter();
    const QRectF button = OnScreen(WaitFor("BecomeVIPButtonRight/Button"));
    const Label* caption = nullptr;
    // A lambda cannot name itself, so it gets itself as the first argument to go down the tree.
    // The caption is found by its words in the phone's language.
    const auto seek = [&](const auto& self, const Node& node) -> void {
        if (const auto* label = qobject_cast<const Label*>(&node);
            label && label->PlainText() == Localiz::G("InBookNextChapterIn"))
            caption = label;
        for (const Node* child : node.Children())
            self(self, *child);
    };
    seek(seek, WaitFor("BecomeVIPButtonRight"));
    // Ends the test here if the caption is not found, as the checks below follow the pointer.
    ASSERT_TRUE(caption);
    EXPECT_TRUE(button.contains(OnScreen(*caption)));
    EXPECT_LE(caption->UnwrappedWidth(), caption->Width())
        << "the caption is read at its own size, not shrunk";
    EXPECT_EQ(Text("BecomeVIPButtonRight/Button/Text"),
              Localiz::G("BookUpdateTimerVariantWithMinutes", {2, 5, 30}));
    Screenshot("reader-next-chapter-timer");
}

TEST_P(ReaderOnPhones, TheDayPassTakesNoKeyAndPaysNoReward) {
    // Without keys, opening the book and going on to the next chapter both prove that the pass
    // asks for none.
    LaunchAsReturningPlayer([](SaveLoadData& state) { state.Currencies.Keys = 0; });
    Open("Brivant_1");
    ASSERT_TRUE(GC().BookC->IsFDPActive());
    const int chaptersBefore = SavedState().Stats.TotalChaptersCount;
    GC().BookC->EndCurrentChapter();
    Screenshot("reader-day-pass-end");
    ExpectNoBandWhereTheRewardWas();
    EXPECT_EQ(SavedState().Currencies.Diamonds, 30);
    // The chapter still counts in the statistics, although it pays nothing.
    EXPECT_EQ(SavedState().Stats.TotalChaptersCount, chaptersBefore + 1);
    EXPECT_FALSE(IsShown("ContinueButtonRight/KeyIcon"));
    ContinueToNextChapter();
}

TEST_P(ReaderOnPhones, AFinishedBookNoLongerAdvertisesTheDayPass) {
    LaunchAsReturningPlayer();
    Open("Brivant_1");
    ASSERT_TRUE(GC().BookC->IsFDPActive());
    Screen().ShowEndChapterWindow(true, false);
    Screenshot("reader-day-pass-book-end");
    ExpectNoBandWhereTheRewardWas();
    EXPECT_FALSE(IsShown("FDP_EncChapterWindow"));
    Tap("EndChapterWindow/SmallButtonLeft/Button");
    WaitFor("Brivant_1");
    // The pass may still be running, but the finished book's tile in the menu has to be free of
    // its frame.
    EXPECT_FALSE(IsShown("Brivant_1/FDP_Frame"));
}

TEST_F(ReaderScreen, AVideoAndAKeyPackAreOfferedAtTheChapterEnd) {
    // The keys are at zero so that going on leads to the purchase window.
    LaunchAsReturningPlayer([](SaveLoadData& state) { state.Currencies.Keys = 0; });
    Open("Verdane_1");
    GC().BookC->EndCurrentChapter();
    Tap("EncChapterDiamondForAd/Button");
    Tap("InformationWindow/CloseButtonBig");
    // 30 diamonds, 1 for the chapter and 1 for the video. The offer of a video then disappears, so
    // it cannot be taken twice at this end.
    EXPECT_EQ(SavedState().Currencies.Diamonds, 32);
    EXPECT_FALSE(IsShown("EncChapterDiamondForAd"));

    Tap("ContinueButtonRight/Button");
    Tap("BuyResWindow/SmallButtonRight/Button");
    Tap("PurchaseSheet/BuyButton");
    WaitUntilGone("BuyResWindow");
    // All 5 bought keys are still there: the purchase closes its window but does not start the
    // next chapter by itself.
    EXPECT_EQ(SavedState().Currencies.Keys, 5);
    EXPECT_TRUE(IsAtChapterEnd());
}

TEST_P(ReaderLooks, TheHardOffersButtonMakesWayForTheBooksOffer) {
    LaunchAsReturningPlayer([](SaveLoadData& state) {
        // The hard offer is under way and its first showing is already past, so the reader has its
        // button from the beginning.
        state.HOM_Data.CondifID = "standard";
        state.HOM_Data.ReadyToOffer = state.HOM_Data.StartOfferShowed = true;
    });
    Tap("SpecialOfferWindow/CloseButton");
    Open("Verdane_1");
    Screenshot("reader-hard-offer-button");
    ReadTo("SecondRoleBlock");
    Wait(1);
    // Both stand near the same edge, so this is checked while a speaker's portrait is on the
    // screen.
    EXPECT_FALSE(OnScreen("OpenOfferButton/TimerValue").intersects(OnScreen("SecondRoleBlock/Emotion5Angle")))
        << "the offer's countdown keeps clear of the portrait";
    Screenshot("reader-hard-offer-button-by-portrait");
    ReadTo("ChoiceBlock/LockIcon");
    WaitFor("StandartOfferWindow");
    Screenshot("reader-offer-window");
    // The hero of a book may be a woman.
    ExpectNobodysSex("StandartOfferWindow/Description");
    Tap("CloseButtonWrapper");
    // Closing the book's offer leaves a button behind. There must be one, not two: it has taken
    // the place of the hard offer's.
    EXPECT_EQ(FindAll("OpenOfferButton").size(), 1u);
    Screenshot("reader-book-offer-button");

    // With the book's offer gone, the place goes back to the hard offer, and the same button opens
    // its window.
    Screen().DestroyOffersUI();
    Tap("OpenOfferButton");
    WaitFor("SpecialOfferWindow");
}

TEST_F(ReaderScreen, DeveloperKeysDoNothingForAPlayer) {
    LaunchAsReturningPlayer();
    Open("Morvaine_1");
    PressKey(Qt::Key_E);
    PressKey(Qt::Key_R);
    EXPECT_FALSE(IsShown("EndChapterWindow"));
}

TEST_P(ReaderOnPhones, TheSeparateEditionHasNoWayHome) {
    // The first story counts as not chosen yet, so this start goes through ChooseFirstStory
    // instead of the menu.
    PrepareReturningPlayer([](SaveLoadData& state) { state.Stats.PlayerHasChosenFirstStory = false; });
    Launch({"--app-id", "com.quorvane.fablewicksep.Morvaine_1"});
    ChooseFirstStory();
    PassIntro();
    WaitUntilGone("SubchapterDivider");
    // The tap lands where the home button stands and must leave the book open.
    TapAt(WaitFor("HomeButton").WorldPosition());
    EXPECT_TRUE(GC().BookC->IsOpeningRightNow);
    GC().BookC->EndCurrentChapter();
    Screenshot("reader-separate-end");
    EXPECT_FALSE(IsShown("EndChapterWindow/SmallButtonLeft"));
}

TEST_F(ReaderScreen, AnUnusableTemplateEndsInTheErrorWindow) {
    // Each pair replaces one piece of the template: a part or text under a wrong name, a node of
    // the wrong type, an unexpected handler and an enormous size.
    const std::pair<QByteArray, QByteArray> damages[] = {
        {"\"TopAndCharacter\"", "\"Top\""},
        {"\"PhraseText\"", "\"Phrase\""},
        {"\"Label\", \"name\": \"Text2\"", "\"Script\", \"name\": \"Text2\""},
        {"\"Label\", \"name\": \"Seconds\"", "\"Label\", \"handler\": \"Quit\""},
        // Within every limit on numbers, but it would take hundreds of screens of pixels.
        {"\"size\": [515, 915.56], \"fit\"", "\"size\": [10000, 10000], \"fit\""},
    };
    for (const auto& damage : damages) {
        ChangePackage("harrowin_1_baseresources", {damage});
        // Every round gets a folder of its own, so neither progress nor files of the round before
        // can hide the damage.
        dataFolder += "+";
        LaunchAsReturningPlayer();
        // Open would wait for a book that does not come. The failed start must leave no screen
        // behind and must clear the opening state as well.
        Start("Harrowin_1");
        WaitFor("InformationWindow");
        EXPECT_FALSE(GC().BookC->GetBookUIC()) << damage.second.data();
        EXPECT_FALSE(GC().BookC->IsOpeningRightNow);
    }
}

TEST_P(ReaderLooks, AnAnswerTooLongForItsButtonRunsThroughIt) {
    const QByteArray english =
        "Pick the lock with Grandmother's hairpin, the way she showed you when you were six.";
    // The answer is replaced in both languages, because the suite's phones do not all read the
    // same one.
    ChangePackage("verdane_1_chapter1",
                  {{"Grandmother's hairpin.", english},
                   {"Бабушкиной шпилькой.",
                    "Вскрыть замок бабушкиной шпилькой, как она показывала тебе в шесть лет."}});
    LaunchAsReturningPlayer();
    Open("Verdane_1");
    ReadTo("ChoiceWith4Lines");
    const auto& label = Get<Label>("ChoiceBlock/3/Background/PhraseText");
    // A copy of the words as first shown. The label changes its own text as it runs, so the
    // reference alone could not be compared later.
    const QString start = label.Text();
    EXPECT_TRUE(QString::fromUtf8(english).startsWith(start) || start.startsWith(u"Вскрыть")) << start;
    Wait(3);
    Screenshot("reader-marquee");
    // The text itself has moved on after three seconds, and what is visible at this moment fits
    // the button.
    EXPECT_NE(label.Text(), start);
    EXPECT_FALSE(label.IsCutOff());
}

TEST_P(ReaderOnPhones, TheBackgroundLeansWithThePhone) {
    Slant slant;
    LaunchAsReturningPlayer();
    Open("Verdane_1");
    const auto& place = Get<Picture>("TopAndCharacter/Root/LocationBackground");
    Wait(1);
    // The resting place with the phone held level. The wait before it lets the picture settle, so
    // that later movement comes from the tilt.
    const QPointF level = place.AnchoredPosition();
    slant.Tilt({0.5, 0});
    Wait(1);
    Screenshot("reader-tilted");
    // A pull to the right moves the background to the left by more than 4 units. The pull along y
    // has not changed, so that coordinate must be exactly the same.
    EXPECT_LT(place.AnchoredPosition().x(), level.x() - 4);
    EXPECT_DOUBLE_EQ(place.AnchoredPosition().y(), level.y());
    slant.Tilt({});
    Wait(1);
    // Level again, the picture returns to within one unit, as it approaches its place gradually.
    EXPECT_NEAR(place.AnchoredPosition().x(), level.x(), 1);
}

TEST_P(ReaderOnPhones, ABookOpensWithItsBackgroundWhereThePhoneHoldsIt) {
    Slant slant;
    // There is no sensor yet, so the slant is kept and reported when the game starts one.
    slant.Tilt({0, 0.5});
    LaunchAsReturningPlayer();
    Start("Verdane_1");
    WaitForBook();
    const auto& place = Get<Picture>("TopAndCharacter/Root/LocationBackground");
    // A single step after the opening the background already has its offset. A second later it is
    // at exactly the same place, so it did not glide there before the reader's eyes.
    Step();
    const double first = place.AnchoredPosition().y();
    EXPECT_LT(first, -1);
    Wait(1);
    EXPECT_DOUBLE_EQ(place.AnchoredPosition().y(), first);
}

TEST_F(ReaderScreen, TheFinishedBookCanBeReadAgainWithWhatWasBought) {
    LaunchAsReturningPlayer();
    Open("Verdane_1");
    // Marks the running book as paid for. Reading again clears the last phrase's snapshot but must
    // carry this mark over, or the player would have to pay twice.
    GC().BookC->GetBookLoadData()->DiamondsWerePaid = true;
    const int diamonds = SavedState().Currencies.Diamonds;
    Screen().ShowEndChapterWindow(true, false);
    Tap("EndChapterWindow/ReadAgainButtonRight/Button");
    WaitFor("PreBookWindow");
    EXPECT_FALSE(GC().BookC->IsOpeningRightNow);
    const auto saved = GC().DataC->GetBookData("Verdane_1");
    EXPECT_FALSE(saved->GetSnapshot(ESnapshotType::LastDialogPhrase));
    EXPECT_TRUE(saved->DiamondsWerePaid);
    // The extra diamond is the reward for the chapter's end; starting over neither costs nor pays
    // anything.
    EXPECT_EQ(SavedState().Currencies.Diamonds, diamonds + 1);
}

// A dating story is started from its own page, which also knows that it was bought.
TEST_F(ReaderScreen, AFinishedDateIsReadAgainFromItsOwnPage) {
    LaunchAsReturningPlayer();
    Open("Selwyn_1");
    const int diamonds = SavedState().Currencies.Diamonds;
    Screen().ShowEndChapterWindow(true, false);
    Tap("EndChapterWindow/ReadAgainButtonRight/Button");
    WaitFor("DatePage");
    EXPECT_FALSE(IsShown("PreBookWindow"));
    EXPECT_EQ(Text("DatePage/ReadButton/Text"), Localiz::G("dates_start_reading"));
    // The page offers to start reading and shows no price, as the date has been bought already.
    EXPECT_FALSE(IsShown("DatePage/Price"));
    Tap("AskiOSNotificationsWindow/CancelButton"); // The end of a book asks once.
    Tap("DatePage/ReadButton");
    WaitForBook();
    // The date begins again at its first chapter, and the diamonds show that the new start was
    // free.
    EXPECT_EQ(GC().BookC->GetCurrentChapterN(), 1);
    EXPECT_EQ(SavedState().Currencies.Diamonds, diamonds + 1);
}

TEST_F(ReaderScreen, TheTrialTopBarShowsItsOwnCurrenciesEachTwice) {
    LaunchAsReturningPlayer({}, {"--set=reader.testingNewUI=true"});
    Open("Verdane_1");
    EXPECT_EQ(FindAll("ResourcesPlateType1/res_template").size(), 2u);
    // The book's two currencies both go to the first plate's label, and none is left for the second.
    GC().BookC->UIC->SetCurrenciesValue({5, 30, 7, 9});
    QStringList shown;
    for (Node* value : FindAll("res_template/value"))
        shown << qobject_cast<Label*>(value)->Text();
    // 7 and 9 are the book's two values. The later one overwrites the earlier in the same label,
    // so 9 is seen and 7 is not.
    EXPECT_TRUE(shown.contains("9")) << shown.join(", ").toStdString();
    EXPECT_FALSE(shown.contains("7")) << shown.join(", ").toStdString();

    // The first book is closed before the next is opened, as the menu's page starts it.
    GC().BookC->CloseBook(true);
    Open("Harrowin_1"); // Its own template has no plates for them.
    EXPECT_TRUE(GC().BookC->IsOpeningRightNow);
}

TEST_P(ReaderLooks, ALockedAnswerKeepsItsLockInsideAndSaysWhatItAsks) {
    LaunchAsReturningPlayer();
    Open("Morvaine_1");
    ReadToChoice();
    Choose(1);
    ReadTo("ChoiceBlock/LockIcon");
    Screenshot("reader-locked-answer");
    // The answer that holds the first lock. All three measurements below are taken from its own
    // parts, so that another answer's cannot be mixed in.
    const Node& locked = *WaitFor("ChoiceBlock/LockIcon").Parent();
    const QRectF button = OnScreen(*locked.Require("Background"));
    const QRectF lock = OnScreen(*locked.Require("LockIcon"));
    EXPECT_TRUE(button.contains(lock)) << "the lock pokes out of its button";
    EXPECT_GE(OnScreen(*locked.Require("PhraseText")).left(), lock.right());
    // A condition's figure is not a price's.
    EXPECT_EQ(Text("ChoiceBlock/1/ResCountText"), u"\u2265\u202F2");
    // A price is the bare number. The condition above has the sign for "at least" before its 2,
    // joined by a narrow space that does not break.
    EXPECT_EQ(Text("ChoiceBlock/2/ResCountText"), "5");
}

} // namespace
} // namespace fablewick
