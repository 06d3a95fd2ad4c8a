#pragma once
// Sells the spare dress-up pieces for diamonds in one step. Payload: [std::vector<int> item ids]
// (the dress-up window's spare list). A decoration keeps one piece, a fragment is sold whole; the
// pieces and the diamonds are counted again at the moment of sale, each id once, so what is paid is
// what is taken.

#include <vector>

#include "ui/frame/BaseView.h"

namespace engine {
class Text;
}  // namespace engine

class FragmentSellView : public BaseView {
public:
    struct Tally {
        int pieces = 0;
        int diamonds = 0;  // the price sum cut towards zero
    };
    // The spare pieces of `ids` as held now (repeated ids count once).
    static Tally Count(const std::vector<int>& ids);
    // Takes the spare pieces, pays their diamonds and shows them; returns the diamonds paid.
    static int Sell(const std::vector<int>& ids);

    void OnOpen(const ViewData& data) override;
    void OnSellBtnClick();

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;

private:
    std::vector<int> _list;
    bool _sold = false;
    engine::Text* sellText = nullptr;
    engine::Text* fragmentNumText = nullptr;
    engine::Text* diamondText = nullptr;
};
