#pragma once

#include "reader/model/ReaderRules.h"
#include "reader/screen/ReaderContext.h"

namespace fablewick {

/// The pictures of one kind of choice button or frame, by state.
struct UIBookButtonSpritesData {
    std::vector<Sprite> States;
};

/// The pictures, fonts and colours that a book gives the reader. Whatever its package lacks is left out.
class BookSkin {
public:
    enum class ESpriteState { Blocked, Idle, Pressed, Released };
    using enum ChoiceLook;

    explicit BookSkin(ReaderContext& context);

    void InitUISprites();

    /// The path lies below the skin's root and has no extension.
    Sprite Load(const QString& path) const;
    Sprite GetChoiceSpriteState(int look, ESpriteState state) const;

    /// The book's own, without keys and diamonds. The karma, if any, is the last.
    QStringList OwnCurrencies() const;
    bool HasKarma() const;
    /// One of the meta file's optional colours; invalid when it is not given.
    static QColor GivenColor(const std::vector<int>& channels);
    /// Invalid when a blocked entry keeps its colour.
    QColor BlockedChoiceTextColor() const;

    /// A trial of the top bar: the book's currencies give way to two fixed ones, and each of their
    /// labels takes two places among the balances. Off in use.
    const bool TestingNewUI;

    UIBookButtonSpritesData BlockedChoiceFrame;
    UIBookButtonSpritesData PremiumChoiceFrame;
    std::vector<Sprite> IncrResPlateSprites;
    /// By EChEmotion.
    std::vector<Sprite> EmotionHexagons;

private:
    UIBookButtonSpritesData LoadStates(const QString& pathBeforeState) const;
    QString Root() const;
    void InitStandartizedUI();
    void InitializeFontsAndTextColors();
    void AssignFontsRecursively(Node& node, bool colorAndOutline) const;
    void Colour(Label& label) const;

    ReaderContext& context_;
    UIBookButtonSpritesData RegularChoice;
    UIBookButtonSpritesData PremiumChoice;
    UIBookButtonSpritesData KeyChoice;
    std::vector<UIBookButtonSpritesData> CurrenciesChoices;
    QString mainFont_;
    QString nameFont_;
    QString walletFont_;
    QColor mainTextColor_;
    QColor outlineTextColor_;
};

} // namespace fablewick
