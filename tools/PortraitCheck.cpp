/*
 * Compares the pictures that a character has with those that the reader's PortraitLayers rules ask
 * for, and reports the difference in both directions. Requests plays through the looks, outfits
 * and emotions of one character and collects the layer names; WhyNeverDrawn explains a picture
 * that is not among them. CheckPortraits runs both for the cast, groups what it finds by place or
 * by reason, and writes to Problems only at the end, because whether a spare picture is mentioned
 * depends on what is missing.
 */
#include "tools/PortraitCheck.h"

#include "reader/model/PortraitLayers.h"

#include <QRegularExpression>

namespace fablewick::pack {
namespace {

constexpr EChEmotion AllEmotions[] = {EChEmotion::Angry, EChEmotion::Happy, EChEmotion::Sad,
                                      EChEmotion::Surprised, EChEmotion::Standart};

/// The layers that the reader asks for, each with the place of the first statement that leads there.
class Requests {
public:
    // look_ is declared before rules_, so it is initialised by the time rules_ receives it. The
    // exists callback holds this, and meta and member are kept by reference, so a Requests must
    // not be copied, moved or outlive its arguments.
    Requests(const QString& bookId, const AJLinkerMeta& meta, const CastMember& member)
        : meta_(meta), member_(member), rules_{bookId, meta, look_, Races(meta)} {
        const auto exists = [this](const QString& name) { return member_.sprites.contains(name); };
        rules_.spriteExists = exists;
        rules_.findClothes = std::bind_front(FindClothes, exists);
        rules_.logsMissingClothes = false;
    }

    // Good for one call, since the result is moved out of asked_. Only the hero varies: two
    // genders, a RacesList of two, and custom hair and clothes give 2 * 3 * 3 * 3 = 54 looks,
    // while another character passes through the loops once.
    std::map<QString, QString> Everything(bool hasWardrobe) {
        const bool hero = member_.meta.BaseNameInAtlas == u"Main";
        std::map<int, QString> worn = member_.outfits;
        // Outfit 0 is checked even if no statement chooses it. If one does, try_emplace keeps that
        // statement's place.
        worn.try_emplace(0, member_.place);
        // The intro offers three variants of a step, two of the gender.
        const int genders = hero && meta_.MainHeroHasDifferentGenders ? 2 : 1;
        const int races = hero ? int(rules_.races.size()) : 1;
        const int hairs = hero && meta_.CustomHairCount > 0 ? 3 : 1;
        const int clothes = hero && meta_.CustomClothesCount > 0 ? 3 : 1;
        for (int gender = 0; gender < genders; ++gender) {
            for (int race = 0; race < races; ++race) {
                for (int hair = 0; hair < hairs; ++hair) {
                    for (int outfit = 0; outfit < clothes; ++outfit) {
                        look_ = {ChooseLookModeE::None, gender, race, hair, outfit};
                        Lines(worn);
                        // The wardrobe gets the outfits without the added 0, so it asks only for
                        // numbers that statements use.
                        if (hero && hasWardrobe)
                            Wardrobe(member_.outfits);
                        if (hero)
                            Intro(genders > 1, races > 1, hairs > 1, clothes > 1);
                    }
                }
            }
        }
        return std::move(asked_);
    }

private:
    // The empty name comes first, so race 0 means no race and race 1 is RacesList[0].
    static std::vector<QString> Races(const AJLinkerMeta& meta) {
        std::vector<QString> races{QString()};
        races.insert(races.end(), meta.RacesList.begin(), meta.RacesList.end());
        return races;
    }

    // The first place to ask for a name keeps it. If outfits 0 and 1 need the same face, the place
    // of outfit 0 is reported, because Lines walks its map in rising order.
    void Ask(EChEmotion emotion, int lookN, bool wardrobe, const QString& place) {
        for (const QString& name : rules_.Names(member_.meta, emotion, lookN, wardrobe))
            asked_.try_emplace(name, place);
    }

    void Lines(const std::map<int, QString>& worn) {
        for (const auto& [outfit, place] : worn) {
            rules_.wornOutfit = outfit;
            for (const EChEmotion emotion : AllEmotions)
                Ask(emotion, -1, false, place);
        }
        // Wardrobe and Intro run next for the same look, and must not be asked with the last
        // outfit still worn.
        rules_.wornOutfit = 0;
    }

    void Wardrobe(const std::map<int, QString>& offered) {
        for (const auto& [outfit, place] : offered) {
            Ask(EChEmotion::Standart, outfit, true, place);
            Ask(EChEmotion::Happy, outfit, true, place);
        }
    }

    void Intro(bool gender, bool race, bool hair, bool clothes) {
        using enum ChooseLookModeE;
        // A step without a choice is left out: without custom hair no hair variants are asked for.
        // In the others n counts the variants on offer, where Lines passes -1.
        for (const auto& [step, offered] :
             {std::pair{Gender, gender}, {Race, race}, {Hair, hair}, {Clothes, clothes}}) {
            if (!offered)
                continue;
            look_.ChooseLookMode = step;
            for (int n = 0; n < (step == Gender ? 2 : 3); ++n)
                Ask(EChEmotion::Standart, n, false, member_.place);
        }
        look_.ChooseLookMode = None;
    }

    const AJLinkerMeta& meta_;
    const CastMember& member_;
    HeroLook look_;
    PortraitLayers rules_;
    std::map<QString, QString> asked_;
};

/// Why the reader never draws a picture, naming the field that would draw it; and whether that leaves
/// out what the author plainly meant to show, rather than a spare picture.
std::pair<QString, bool> WhyNeverDrawn(const QString& sprite, const AJLinkerMeta& meta,
                                       const CastMember& member) {
    // The tests below depend on their order, since each sees the name without the prefixes removed
    // before it. With two genders and Olive in RacesList, MainMale_Olive_Hair2 becomes
    // Olive_Hair2, then Hair2, and ends at the hair answers.
    static const QRegularExpression gendered("^(?:MainMale|MainFemale)_");
    static const QRegularExpression raced(R"(^([A-Za-z]+)_(?:Base|Hair\d*|Emotions_\w+)$)");
    static const QRegularExpression hair(R"(^Hair\d*$)");
    static const QRegularExpression racePrefix(R"(^[A-Za-z]+_(?=Base$|Hair\d*$))");
    static const QRegularExpression number(R"(^\d+$)");
    const bool hero = member.meta.BaseNameInAtlas == u"Main";
    const QString id = member.meta.BaseNameInAtlas;
    QString layer = sprite.mid(meta.SpritePrefix.size());
    // True for a mismatch in either direction: Main_Base with the field on, or MainMale_Base with
    // it off.
    if (hero && gendered.match(layer).hasMatch() != meta.MainHeroHasDifferentGenders)
        return {
            meta.MainHeroHasDifferentGenders
                ? "with Meta.MainHeroHasDifferentGenders the hero's pictures begin MainMale_ or MainFemale_"
                : "a hero of two genders needs Meta.MainHeroHasDifferentGenders "
                  "(\"MainHeroHasDifferentGenders\": true)",
            true};
    layer.remove(gendered);
    if (layer.startsWith(id + '_'))
        layer = layer.mid(id.size() + 1);
    // captured(1) is empty when the pattern does not match, so a layer without a race goes on to
    // the later tests.
    if (const QString race = raced.match(layer).captured(1);
        hero && !race.isEmpty() && std::ranges::find(meta.RacesList, race) == meta.RacesList.end())
        return {"a race is drawn only when Meta.RacesList names it (\"RacesList\": [\"Black\", \"Olive\"])",
                true};
    layer.remove(racePrefix);
    if (hair.match(layer).hasMatch()) {
        if (!hero)
            return {"only the hero has a hair layer; draw the hair into the clothes", true};
        if (meta.CustomHairCount <= 0 && !meta.MainHeroHasSplittedHairSprite)
            return {"the hero's hair is drawn only with Meta.CustomHairCount (\"CustomHairCount\": 3)", true};
        return {"the hair layers are Hair1 to Hair3, or Hair alone without Meta.CustomHairCount", true};
    }
    if (layer.startsWith("Emotions_"))
        return {"the faces are Emotions_Standart, _Happy, _Sad, _Angry and _Surprised", false};
    // NAME_2 has become 2 by now, an outfit that was not asked for. It counts as a spare picture,
    // not as a mistake.
    if (number.match(layer).hasMatch())
        return {"no statement puts " + id + " in outfit " + layer + " (do Clothes." + id + " = " + layer +
                    ", or a wardrobe's * (" + layer + "))",
                false};
    if (meta.ClothesSpriteNames.size() <= 1)
        return {"outfits are drawn by number (NAME_0.png) unless Meta.ClothesSpriteNames names them "
                "(\"ClothesSpriteNames\": [\"Standart\", \"1\", \"2\"])",
                true};
    return {"no portrait has such a layer", false};
}

/// "A, B and C", or "A, B and 4 more".
QString Listed(const QStringList& names) {
    // The list must not be empty. Three names are written out in full; five become two names and
    // "3 more", so the number shown is at least 2.
    constexpr qsizetype Shown = 3;
    if (names.size() == 1)
        return names[0];
    if (names.size() <= Shown)
        return names.first(names.size() - 1).join(", ") + " and " + names.last();
    return names.first(Shown - 1).join(", ") + QString(" and %1 more").arg(names.size() - Shown + 1);
}

} // namespace

void CheckPortraits(const QString& bookId, const AJLinkerMeta& meta, bool hasWardrobe,
                    const std::vector<CastMember>& cast, Problems& problems) {
    // One line for each cause, which is often one field for the whole cast.
    std::map<QString, QStringList> missing;
    struct Unseen {
        QString place;
        bool meant = false;
        QStringList sprites;
    };
    // Keyed by the whole reason. The same reason comes with the same meant, so the first sprite
    // can set it for the entry.
    std::map<QString, Unseen> unseen;
    for (const CastMember& member : cast) {
        // A character without any pictures is not checked, so it is not reported as lacking them.
        if (member.sprites.empty())
            continue;
        const std::map<QString, QString> asked = Requests(bookId, meta, member).Everything(hasWardrobe);
        bool misnamed = false;
        for (const QString& sprite : member.sprites) {
            if (asked.contains(sprite))
                continue;
            const auto [why, meant] = WhyNeverDrawn(sprite, meta, member);
            Unseen& entry = unseen[why];
            if (entry.sprites.isEmpty())
                entry = {member.placeOf(sprite), meant, {}};
            entry.sprites << sprite;
            // One such picture silences the missing names of this character, so all its sprites
            // must be gone through before the loop over asked.
            misnamed |= meant;
        }
        // The pictures that a field would draw are those that the portrait lacks.
        for (const auto& [name, place] : asked) {
            if (!member.sprites.contains(name) && !misnamed)
                missing[place] << name;
        }
    }
    for (const auto& [place, names] : missing)
        problems.Add(place, "a portrait lacks " + Listed(names) + ", which no Sprites make");
    // missing spans the whole cast and must be complete before this loop: a single entry in it
    // drops the spare pictures of every character.
    for (const auto& [why, entry] : unseen) {
        // A picture left over by a missing one is the same mistake.
        if (!entry.meant && !missing.empty())
            continue;
        const QString what =
            Listed(entry.sprites) + (entry.sprites.size() == 1 ? " is" : " are") + " never drawn: " + why;
        // Add turns ToStatus into an error; Warn only leaves a line in Warnings.
        entry.meant ? problems.Add(entry.place, what) : problems.Warn(entry.place, what);
    }
}

} // namespace fablewick::pack
