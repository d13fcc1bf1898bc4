/*
 * Holds the application's settings as one table, each with its key, its kind, its default written
 * as text, and a line of help. DefaultOptions takes a copy for every parse, which --settings,
 * --set and --tester then change; the scene and the parts it builds get the result through the
 * platform. HelpText asks for a table of its own and prints the keys, defaults and help lines from
 * it, so the wording here is what the user reads. Since each call builds a new Settings, a change
 * to one does not reach another.
 */
#include "app/SettingsTable.h"

namespace fablewick {

// The keys are repeated as plain strings where they are used, so renaming one means changing its
// readers too: FirstScene looks up chat.contentPort, for example, and --tester assigns
// "tester=true". The kind should suit the reader: time.timeout is a Number because its default,
// 1.5, has a fraction, while FirstScene reads ports with Integer, web addresses with Text and
// time.servers with List. An empty default can carry meaning: as long as hardOffers.testScene is
// empty, FirstScene::Start takes the normal path, and any other default would open the test scene
// on every run.
Settings DefaultSettings() {
    using enum Setting::Kind;
    // clang-format off
    return Settings({
        // The device.
        {"audio.enabled", Flag, "true", "play sound"},
        {"net.timeout", Number, "15", "seconds of silence after which a request fails"},
        {"net.deadline", Number, "30", "seconds that a whole request may take, and one more for each 32 KiB that it brings"},

        // Testers' builds.
        {"tester", Flag, "false", "a build for testers, with their tools and keys"},
        {"tester.skipChapters", Flag, "false", "in a tester build the reader's home button skips a chapter"},

        // Content and time.
        {"content.url", WebAddress, "http://127.0.0.1:47810/", "the content server's base address"},
        {"content.builtinCatalogue", Flag, "false", "read the catalogue that is shipped with the application"},
        {"time.timeout", Number, "1.5", "seconds that one time server may take"},
        {"time.servers", HostList, "127.0.0.1:47811", "time servers, host[:port], separated by commas; none asks only time.url"},
        {"time.url", WebAddress, "http://127.0.0.1:47810/time.php", "the HTTP time service"},
        {"probe.first", WebAddress, "http://127.0.0.1:47810/probe-1.html", "the first page that the internet check tries"},
        {"probe.second", WebAddress, "http://127.0.0.1:47810/probe-2.html", "the second page that the internet check tries"},

        // The saved state.
        {"transfer.key", Integer, "4817", "scrambles the progress that one build copies for another; both need the same"},

        // Reading.
        {"reader.automatic", Flag, "false", "an opened chapter reads itself through every branch, to test the content"},
        {"reader.viewerMode", Flag, "false", "the automatic reader goes slowly enough to be watched"},
        {"reader.testingNewUI", Flag, "false", "the reader's top bar shows the trial currencies good and rebel, each counted twice"},

        // The economy.
        {"store.available", Flag, "true", "the stand-in store can be set up"},
        {"ads.appKey", Text, "fw7k2m9q", "the application's key at the ad network"},
        {"ads.rewarded", Flag, "true", "the stand-in ad network has rewarded videos"},
        {"ads.interstitial", Flag, "true", "the stand-in ad network has interstitials"},
        {"hardOffers.testScene", Text, "", "start only the hard offers' test scene, on config.json of this folder"},
        {"hardOffers.firstLaunch", Flag, "true", "that scene starts afresh instead of from the folder's data.json"},

        // Analytics and the cloud.
        {"analytics.attributionToken", Text, "q3zt7wkpd2ya", "the first attribution service's app token"},
        {"analytics.trackerKey", Text, "51804729360417582936", "the tracker service's key"},
        {"analytics.event.story1", Text, "qe2vrt", "the attribution token of the first finished story"},
        {"analytics.event.story2", Text, "hw3kyd", "the attribution token of the second finished story"},
        {"analytics.event.story3", Text, "tr8pas", "the attribution token of the third finished story"},
        {"analytics.event.purchase", Text, "zc4wle", "the attribution token of a completed purchase"},
        {"analytics.event.tier1", Text, "ya6htm", "the attribution token of the highest spending tier"},
        {"analytics.event.tier2", Text, "vu2dsx", "the attribution token of the middle spending tier"},
        {"analytics.event.tier3", Text, "kb3rwq", "the attribution token of the lowest spending tier"},
        {"deeplink.url", Text, "", "the app link through which the application was installed, with BookID=..."},
        {"notifications.measureConsent", Flag, "true", "report once a run whether notifications are allowed"},
        {"cloud.folder", Text, "", "the folder that stands in for the phone's cloud; empty is cloud/ in the data folder"},
        {"cloud.available", Flag, "true", "the sign-in to saved games succeeds"},
        {"gallery.folder", Text, "", "where the stand-in gallery opens; empty is the user's pictures"},

        // The social server.
        {"social.url", SocketAddress, "ws://127.0.0.1:47812", "the social server"},
        {"social.tokenKey", Text, "fablewick", "the key of the request token, as agreed with both socket servers"},
        {"social.vkGroupId", Text, "1", "the id of the community on VK"},
        {"social.facebookGroupId", Text, "1", "the id of the community on Facebook"},

        // Chat stories.
        {"chat.host", Host, "127.0.0.1", "the host of the chat-stories server and of its content"},
        {"chat.port", Port, "47813", "the chat-stories server's port"},
        {"chat.contentPort", Port, "3013", "the port of its content host"},
        {"chat.secure", Flag, "false", "reach both over wss and https"},
        {"chat.tutorialStory", Integer, "1", "the story on which the constructor's tutorial is shown"},

        // Pages that open outside the application.
        {"links.appStore", WebAddress, "https://fablewick.example/ios", "the application's page in the iOS store"},
        {"links.appStoreApps", WebAddress, "https://fablewick.example/ios/apps", "the iOS store, to which a store id is added"},
        {"links.store", WebAddress, "https://fablewick.example/store", "the store page that takes an application's id"},
        {"links.vk", WebAddress, "https://fablewick.example/community/vk", "the community page on VK"},
        {"links.facebook", WebAddress, "https://fablewick.example/community/facebook", "the community page on Facebook"},
        {"links.privacy", WebAddress, "https://fablewick.example/privacy", "the privacy policy"},
        {"links.terms", WebAddress, "https://fablewick.example/terms", "the terms of use"},
    });
    // clang-format on
}

} // namespace fablewick
