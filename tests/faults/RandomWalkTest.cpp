// The whole application in the hands of a player who does anything, on sound data and on damaged data.

#include "core/net/model/ServerStoriesJSONData.h"
#include "platform/storage/Files.h"
#include "platform/storage/Package.h"
#include "tests/faults/Mutator.h"
#include "tests/faults/Seeds.h"
#include "tests/faults/Wanderer.h"
#include "tests/support/journey/ChatJourney.h"
#include "tools/Archive.h"

namespace fablewick {
namespace {

class RandomWalk : public ChatJourney, public testing::WithParamInterface<int> {
public:
    /// The chat stories are out of the way unless a walk is meant to go there.
    RandomWalk() {
        // The flag is read when the edit runs and not here, so a test can still set it in its body
        // before launching.
        EditCatalogue([this](ServerStoriesJSONData& catalogue) {
            if (!withChatStories)
                catalogue.ChatStoriesBlockIndex = -1;
        });
    }

    void Walk(int steps) {
        Wanderer wanderer(*this, GetParam());
        // Lets the start-up settle, so that the first step meets a screen and not a pending reply.
        wanderer.AwaitReplies();
        wanderer.Walk(steps);
        // However the walk went, the state it leaves must still be readable.
        EXPECT_TRUE(Json::Read<SaveLoadData>(SavedDocument()));
    }

    void WalkThroughEdition(const QStringList& edition) {
        LaunchAsNewPlayer(edition);
        Walk(300);
    }

    Mutator mutator{GetParam()};
    bool withChatStories = false;
};

// One seed by default, which names the tests Seed0. With FABLEWICK_FAULTS=50 each test runs under
// fifty seeds.
INSTANTIATE_TEST_SUITE_P(, RandomWalk, testing::ValuesIn(Seeds(1)),
                         [](const auto& test) { return "Seed" + std::to_string(test.param); });

TEST_P(RandomWalk, ThroughTheMainEdition) {
    WalkThroughEdition({});
}

TEST_P(RandomWalk, ThroughTheProEdition) {
    WalkThroughEdition({"--app-id=com.quorvane.fablewickpro", "--platform=ios"});
}

TEST_P(RandomWalk, ThroughASeparateEdition) {
    WalkThroughEdition({"--app-id=com.quorvane.fablewicksep.Verdane_1"});
}

TEST_P(RandomWalk, ThroughTheChatStories) {
    withChatStories = true;
    LaunchAsAuthor();
    Tap("LibraryButton");
    Walk(300);
}

TEST_P(RandomWalk, FromTheMenuOfAPoorPlayer) {
    LaunchAsReturningPlayer([](SaveLoadData& state) {
        // Nearly empty, so that a few purchases or paid answers bring the purse to its limit,
        // where the wanderer checks that it never goes below zero.
        state.Currencies = {.Diamonds = 4, .Keys = 1};
        ReadUpTo(state, "Verdane_1", 1);
    });
    Walk(300);
}

TEST_P(RandomWalk, FromADamagedSavedState) {
    LaunchAsNewPlayer();
    ChooseFirstStory();
    PassIntro();
    ReadToChoice();
    Quit();
    // Written while the application is down, so the restart reads the damaged state and no running
    // copy saves over it. The reading before it puts a story in progress into the state.
    OpenPreferences()->SetString("Data", mutator.Values(SavedDocument(), 60));
    Restart();
    // Calls the wanderer directly, so the final reading of the saved document in the fixture's
    // Walk does not apply here.
    Wanderer(*this, GetParam()).Walk(100);
}

TEST_P(RandomWalk, WithADamagedCatalogue) {
    EditCatalogue([seed = GetParam()](ServerStoriesJSONData& catalogue) {
        // A new mutator for each run of the edit gives the same damage each time. If the result no
        // longer reads as a catalogue, the sound one stays.
        catalogue = Json::Read<ServerStoriesJSONData>(Mutator(seed).Values(Json::Write(catalogue), 40))
                        .ValueOr(catalogue);
        // Set again after the damage, which may have changed it.
        catalogue.ChatStoriesBlockIndex = -1;
    });
    PrepareReturningPlayer([](SaveLoadData& state) {
        state.ABTestsData.clear();
        state.HOM_Data.CondifID.clear();
    });
    Launch();
    Walk(100);
}

TEST_P(RandomWalk, ThroughADamagedBook) {
    const QString book = mutator.OneOf(std::array{"Verdane_1", "Brivant_1", "Morvaine_1"});
    server.web.Rewrite(u'/' + book.toLower() + u'/', [this](const QByteArray& bytes) {
        const auto sound = *Package::FromBytes(bytes);
        // Starts from the seed for each package, so one that is fetched again gets the same damage
        // whatever was served in between.
        Mutator damage(GetParam());
        std::map<QString, QByteArray> assets;
        for (const QString& path : sound->AssetPaths()) {
            const QByteArray asset = *sound->Read(path);
            // Larger files get more damage: 10,000 bytes allow up to 6 changes, and under 2,000
            // just 1. Other assets stay whole, and the archive is written anew, so the package
            // opens and the damage reaches the readers of the story.
            assets[path] =
                path.endsWith(".json") ? damage.Values(asset, 1 + int(asset.size()) / 2000) : asset;
        }
        EXPECT_TRUE(pack::WriteArchive(TemporaryPath("damaged"), assets));
        return *ReadFile(TemporaryPath("damaged"));
    });
    LaunchAsReturningPlayer();
    TapBook(book);
    TapReadButton();
    Walk(100);
}

} // namespace
} // namespace fablewick
