/*
 * Starts, ends and restarts the application inside the test process, and chooses the phones that
 * tests run on. Launch builds the command line, creates the platform, listens to its device and
 * starts the scene on it; Quit takes both down again, and Restart repeats the last Launch. The
 * temporary folder and the server belong to the Journey, so saved data and served content survive
 * a restart.
 */
#include "tests/support/journey/Journey.h"

#include "app/CommandLine.h"
#include "platform/base/Format.h"

#include <map>

namespace fablewick {

QString Phone::Name() const {
    return Format("{0}-{1}x{2}", language, screen.width(), screen.height());
}

namespace {

bool EveryShape() {
    return qEnvironmentVariableIsSet("FABLEWICK_EVERY_SHAPE");
}

} // namespace

// Goes through the other overload, so that the environment variable is honoured here too.
std::vector<Phone> JourneyPhones() {
    return JourneyPhones({std::begin(Phones), std::end(Phones)});
}

std::vector<Phone> JourneyPhones(std::vector<Phone> usual) {
    if (!EveryShape())
        return usual;
    std::vector<Phone> every;
    // The first three phones have the three different shapes, so five languages give fifteen
    // phones.
    for (const Phone& language : Phones)
        for (const Phone& shape : {Phones[0], Phones[1], Phones[2]})
            every.push_back({language.language, shape.screen});
    return every;
}

// GoogleTest wants names that are unique within a suite and made of letters, digits and
// underscores, hence no hyphen as in Name(). The language alone is enough only while no two phones
// in the usual list share it.
std::string JourneyPhoneName(const Phone& phone) {
    if (!EveryShape())
        return phone.language;
    return Format("{0}_{1}x{2}", phone.language, phone.screen.width(), phone.screen.height()).toStdString();
}

Journey::Journey() = default;

Journey::~Journey() {
    Quit();
}

void Journey::Launch(const QStringList& moreArguments) {
    // The previous run has to be gone before another opens the same data folder.
    Quit();
    lastArguments_ = moreArguments;
    const QStringList standard = {
        "--data-dir=" + TemporaryPath(dataFolder),
        Format("--language={0}", phone.language),
        Format("--size={0}x{1}", phone.screen.width(), phone.screen.height()),
        "--set=audio.enabled=false",
    };
    const auto line = CommandLine::Parse(standard + server.Arguments() + arguments + moreArguments);
    // Each launch takes the next seed, so a restart does not replay the same random numbers. If
    // the arguments do not parse, that failure is carried on to the throw below.
    auto created = line ? Platform::Create(line->options, clock, randomSeed++) : line.Failure();
    if (!created)
        throw std::runtime_error(created.Message().toStdString());
    platform_ = std::move(*created);

    // These record one run, so they are cleared before the new device can report anything.
    openedAddresses.clear();
    quitRequested = reloadRequested = false;
    // Connected before the scene starts, so that requests made during start-up are recorded. The
    // connections end with the device when Quit resets the platform.
    QObject::connect(&platform_->device, &Device::openRequested,
                     [this](const QUrl& url) { openedAddresses += url.toString(QUrl::FullyEncoded); });
    QObject::connect(&platform_->device, &Device::quitRequested, [this] { quitRequested = true; });
    QObject::connect(&platform_->device, &Device::reloadRequested, [this] { reloadRequested = true; });

    scene_ = std::make_unique<FirstScene>(*platform_);
    scene_->Start();
    Step();
}

void Journey::Quit() {
    // The scene was built on a reference to the platform, so it has to go first. Both resets do
    // nothing when no application runs.
    scene_.reset();
    platform_.reset();
}

void Journey::Restart() {
    Launch(lastArguments_);
}

// Languages without a list pass unchecked. The match is on plain substrings, so "ami " and "ami."
// carry their last character to let "amie" through.
void Journey::ExpectNobodysSex(const QString& path) {
    // Words that name a reader, a friend, an author or the reader's character as a man, or say so of the
    // player.
    static const std::map<QString, QStringList> sided = {
        {"fr", {"ami ", "ami.", "invité", "Lecteur", "votre héros", "connecté"}},
        {"es", {"Lector", "autor", "invitado por"}},
    };
    const auto words = sided.find(phone.language);
    if (words == sided.end())
        return;
    const QString text = Text(path);
    for (const QString& word : words->second)
        EXPECT_FALSE(text.contains(word)) << path.toStdString() << ": " << text.toStdString();
}

} // namespace fablewick
