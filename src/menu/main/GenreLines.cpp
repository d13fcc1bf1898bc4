#include "menu/main/GenreLines.h"

#include "chatstories/ModuleC.h"
#include "core/GameController.h"
#include "core/net/ServerManager.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "menu/MenuUIController.h"
#include "menu/dates/DatingsController.h"
#include "menu/daypass/FDP_UI_Controller.h"
#include "menu/main/BookTiles.h"
#include "menu/main/model/BookStanding.h"
#include "platform/scene/Label.h"

namespace fablewick {
namespace {

constexpr std::array BuiltInGenres{u"Recent", u"Action", u"Special", u"Fantasy", u"Adventure"};

constexpr qreal RowHeight = 320;
constexpr qreal DatesRowHeight = RowHeight - 85;
constexpr qreal TilePitch = 206;
/// What a line needs beside its tiles' pitch to end with the margin that it starts with.
constexpr qreal LineMargin = 16;
/// The content's height, and the footer's depth, without any line.
constexpr qreal BaseHeight = 260;
constexpr qreal TallPhoneBaseHeight = 288;
constexpr qreal FooterDepth = 236;

} // namespace

std::optional<UINearestBookTimer> GenreLines::Build(const std::vector<ServerGenreData>& genres) {
    for (Node* line : std::exchange(GeneratedGenresLines, {}))
        line->Destroy();
    GC.MenuUI->FDP_UI->ClearFDPBookCoversListInMainMenu();

    const Node& GenreBlockRecent = screen_.Part("GenreBlockRecent");
    Node& content = *GenreBlockRecent.Parent();
    BookTiles tiles(GC);
    // The tiles are copies of a shown copy of the pattern that lies off the screen. Each is filled there
    // too, and then put in its shown line: a change costs less away from the window, and a tile that
    // comes in shown need not be shown again node by node.
    Node* pattern = screen_.Part("BookPattern").Clone();
    pattern->SetParent(nullptr);
    pattern->SetActive(true);
    qreal depth = 0;
    for (const ServerGenreData& genre : genres) {
        const bool chat = genre.ID == u"ChatStories";
        const bool dates = genre.ID == u"DatesBlock";
        if (chat && IsChatHidden())
            continue;
        Node* line = chat    ? GC.ChatStories_ModuleC->CreateMenuBlock(content)
                     : dates ? GC.DatesC->InstantiateDatingsBlock(content)
                             : MakeGenreLine(genre, *pattern, tiles);
        line->SetAnchoredPosition(GenreBlockRecent.AnchoredPosition() - QPointF(0, depth));
        GeneratedGenresLines.push_back(line);
        depth += dates ? DatesRowHeight : RowHeight;
    }
    pattern->Destroy();
    content.SetHeight((GC.MenuUI->iPhoneXMode ? TallPhoneBaseHeight : BaseHeight) + depth);
    content.Child(u"Footer")->SetAnchoredPosition({0, -FooterDepth - depth});
    return tiles.NearestUpdate();
}

bool GenreLines::IsChatHidden() const {
    return !GC.IsItProVersion() && IsChatBlockHidden(GC.DataC->Data.Social_Data.userData.id,
                                                     GC.ServerM->JSONData->AvailableUserIDsForChatStories);
}

Node* GenreLines::MakeGenreLine(const ServerGenreData& genre, const Node& pattern, BookTiles& tiles) const {
    Node* line = screen_.Part("GenreBlockRecent").Clone();
    line->SetName(genre.ID + "Line");
    FillTitle(*line->Require("Title"), genre.ID);
    line->SetActive(true);

    Node& ContentRTF = *line->Require("Books/Content");
    int made = 0;
    for (const QString& id : genre.Books) {
        const auto book = GC.ServerM->getBookInfoByID(id);
        if (!book)
            continue;
        Node* tile = pattern.Clone();
        tile->SetAnchoredPosition(pattern.AnchoredPosition() + QPointF(TilePitch * made++, 0));
        tiles.Fill(*tile, *book);
        tile->SetParent(&ContentRTF);
    }
    ContentRTF.SetWidth(TilePitch * made + LineMargin);
    Node& empty = *line->Require("EmptyState");
    empty.SetActive(made == 0);
    // The books read to their end leave the line, which then says so rather than that it was never used.
    const auto& books = GC.DataC->Data.Books;
    if (made == 0 && genre.ID == u"Recent" &&
        std::ranges::any_of(books, [](const auto& book) { return book && book->Finished; }))
        empty.Require<Label>("Text")->SetText(Localiz::G("MenuRecentAllRead"));
    return line;
}

void GenreLines::FillTitle(Node& title, const QString& genreId) const {
    const QString key = "GenreName_" + genreId;
    QString text = Localiz::G("UpdateGameToSeeNewCategoryText");
    Sprite background;
    if (std::ranges::count(BuiltInGenres, QStringView(genreId)) > 0) {
        text = Localiz::G(key);
        background = Sprite::Builtin("genres/" + genreId);
    } else if (const NewGenreData* genre = GC.ServerM->IsNewGenreExist(genreId)) {
        text = Localiz::CurrentLanguage() == Localiz::ru ? genre->Name : Localiz::G(key);
        background = genre->BckgSprite;
    }
    title.Require<Label>("Text")->SetText(text);
    auto* TitleBckgImg = title.Require<Picture>("Background");
    TitleBckgImg->SetSprite(background);
    TitleBckgImg->SetDrawn(bool(background));
}

} // namespace fablewick
