// Another process buys, reads and chooses, and is killed at a random moment.

#include "core/state/SaveLoadSystem.h"
#include "platform/base/Format.h"
#include "platform/loop/Random.h"
#include "story/BookController.h"
#include "story/model/DialogChoice.h"
#include "tests/faults/Seeds.h"
#include "tests/support/journey/Journey.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QThread>

namespace fablewick {
namespace {

constexpr auto VictimFolder = "FABLEWICK_VICTIM_FOLDER";
constexpr auto Mark = "reached ";

// One line of text stands for the state, so positions can be compared, printed and sent between
// processes. It looks at the first book only, and a missing book or snapshot reads as "none".
QString Position(const SaveLoadData& state, int diamonds, int keys) {
    const auto line =
        state.Books.empty() ? nullptr : state.Books[0]->GetSnapshot(ESnapshotType::LastDialogPhrase);
    return Format("line {0}, {1} diamonds, {2} keys, {3} paid answers", line ? line->EntryObjectID : "none",
                  diamonds, keys, state.PremiumChoicesData.size());
}

class Killed : public Journey {
public:
    /// Buys diamonds and reads on to just after an answer that costs some. Tells of each new position.
    void Play(const Callback<QString>& reached) {
        QString last;
        // The exchange stores the new position and gives back the old one, so a step that changes
        // nothing is not told. The numbering of positions relies on this.
        const auto report = [&] {
            const SaveLoadSystem& live = *GC().DataC;
            if (const QString now = Position(live.Data, live.Diamonds, live.Keys);
                std::exchange(last, now) != now)
                reached(now);
        };
        LaunchAsReturningPlayer();
        OpenShop();
        Tap("Diamonds1");
        report();
        Pay();
        WaitFor("InformationWindow");
        report();
        Tap("InformationWindow/CloseButtonBig");
        PressBack();
        OpenBook("Verdane_1");
        // Counts only once a paid answer is recorded. The round that pays makes it 1 and two more
        // rounds bring it to 3, which ends the loop.
        for (int afterPaying = 0; afterPaying < 3;
             afterPaying += !GC().DataC->Data.PremiumChoicesData.empty()) {
            report();
            const auto priced = PricedAnswer();
            priced ? Choose(*priced) : ReadOn();
        }
        // The loop reports at the top of a round, so the last move still has to be told.
        report();
    }

    /// Gives how many positions the victim had told of when it died.
    qsizetype KillVictim(qsizetype afterPositions, int microseconds) {
        QProcess victim;
        auto environment = QProcessEnvironment::systemEnvironment();
        // Its own temporary folder lies in ours, since it cannot clear up.
        environment.insert("TMPDIR", TemporaryPath({}));
        // The path is taken from the victim's own temporary folder, which lies inside ours. One
        // step up from there leads to the folder that this process reads afterwards.
        environment.insert(VictimFolder, "../" + dataFolder);
        victim.setProcessEnvironment(environment);
        victim.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Killed.Victim"});
        QByteArray told;
        // Counts over all the output so far, so a mark split between two reads still counts. A
        // victim that ends early makes the wait fail, which ends the loop, and the check below
        // then reports it.
        while (told.count(Mark) < afterPositions && victim.waitForReadyRead(-1))
            told += victim.readAll();
        QThread::usleep(microseconds);
        victim.kill();
        victim.waitForFinished(-1);
        // The victim may have told of more positions during the sleep. They count as well, so the
        // result can be higher than the number asked for.
        told += victim.readAll();
        EXPECT_GE(told.count(Mark), afterPositions) << told.toStdString();
        return told.count(Mark);
    }

    // Builds the same text as the live report, but from what is stored, so the two can be compared
    // directly.
    QString SavedPosition() const {
        const SaveLoadData state = SavedState();
        return Position(state, state.Currencies.Diamonds, state.Currencies.Keys);
    }

private:
    // Gives the first answer priced in diamonds, or nothing when there is no choice or none of its
    // answers has such a price.
    std::optional<int> PricedAnswer() const {
        const auto choice = GC().BookC->CurrentChoice();
        for (int i = 0; choice && i < int(choice->Entries.size()); ++i) {
            if (const auto* price = choice->Entries[i]->As<ChoiceEntryWithPrice>();
                price && price->IsInDiamonds())
                return i;
        }
        return std::nullopt;
    }
};

/// The other process of the test below. Run by itself, it checks that every position is saved at once.
TEST_F(Killed, Victim) {
    const bool watched = qEnvironmentVariableIsSet(VictimFolder);
    dataFolder = qEnvironmentVariable(VictimFolder, dataFolder);
    // When watched, a position must leave the process before the kill, so each line is flushed by
    // endl. Otherwise it could die in the buffer and the count would be too low.
    Play([&](const QString& position) {
        if (watched)
            std::cout << Mark << position << std::endl;
        else
            EXPECT_EQ(SavedPosition(), position);
    });
}

TEST_F(Killed, AtAnyMomentComesBackAtTheLastPositionOrTheNext) {
    QStringList positions;
    // An undisturbed run gives the reference. The victim plays the same script, so its n-th report
    // matches the n-th entry here.
    Play([&](const QString& position) { positions += position; });
    Quit();

    for (const int seed : Seeds(4)) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Random random{quint32(seed)};
        // The purchase and the paid answer get more than their share.
        const int count = int(positions.size());
        // Position 1 comes just before the payment. The end of the list holds the paid answer and
        // the two rounds after it, so count - 3 is the position before paying, if each of those
        // rounds made a new one. Four seeds in a row use each moment once.
        const int moments[] = {1, count - 3, random.Range(1, count), random.Range(1, count)};
        dataFolder = Format("victim{0}", seed);
        const qsizetype told = KillVictim(moments[seed % 4], random.Range(0, 20'000));
        // With 3 positions told, entries 2 and 3 are allowed: the last one told of, and the next,
        // which may have been saved before it was told. At the end of the list only one is left.
        const QStringList allowed = positions.mid(told - 1, 2);
        EXPECT_THAT(allowed, testing::Contains(SavedPosition()));

        Launch();
        WaitForStartUp();
        // The first two positions belong to the shop, so a victim that told of more had the book
        // open, and the start leads back into it.
        if (told > 2) {
            WaitForBook();
            WaitForStory();
        }
        EXPECT_THAT(allowed, testing::Contains(SavedPosition())) << "after the restart";
        Quit();
        QDir(TemporaryPath(dataFolder)).removeRecursively();
    }
}

} // namespace
} // namespace fablewick
