#pragma once

#include "game/Common.h"

namespace game {

/// The row of one day's rent bill.
class BillItem final : public Component {
public:
    static bool IsPaid(int billDay) { return Prefs::GetInt(StatusKey(billDay)) != 0; }
    void MarkPaid() const { Prefs::SetInt(StatusKey(day), 1); }
    /// 0 until it has been worked out.
    float price() const { return std::max(Prefs::GetFloat(PriceKey()), 0.f); }
    void SetPrice(float amount) const { Prefs::SetFloat(PriceKey(), amount); }

    Ref<Text> NameText;
    int day = 0;
    Ref<Text> PriceText;
    Ref<Button> button;
    Ref<GameObject> paid;

private:
    static std::string StatusKey(int billDay) { return fmt::format("BillStatus {}", billDay); }
    std::string PriceKey() const { return fmt::format("BillPrice {}", day); }
};

}  // namespace game
