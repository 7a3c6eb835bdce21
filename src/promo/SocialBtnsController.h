#pragma once

#include "platform/core/Component.h"

namespace br {

class Text;

// The social panel: offers one social network at a time, the next one not yet used in the
// order Facebook, YouTube, Twitter, Instagram, with the coins it pays. Every opening moves on,
// so two openings in a row offer two different networks while two or more remain.
class SocialBtnsController final : public Component {
    BR_COMPONENT(SocialBtnsController)

public:
    static inline Ref<SocialBtnsController> instance;
    static constexpr int NetworkCount = 4;

    Ref<GameObject> FacebookBtn;
    Ref<GameObject> YoutubeBtn;
    Ref<GameObject> TwitterBtn;
    Ref<GameObject> InstagramBtn;
    // The reward shown on each button.
    Ref<Text> FBCoinsTxt;
    Ref<Text> YoutubeCoinsTxt;
    Ref<Text> TwitterCoinsTxt;
    Ref<Text> InstagramCoinsTxt;
    // Coins paid per network; scene values.
    int FBRewardCoins = 0;
    int YoutubeRewardCoins = 0;
    int TwitterRewardCoins = 0;
    int InstagramRewardCoins = 0;
    // Working copy of "ScocialBtnType": the next network tried.
    int BtnType = 0;
    // A button was found and shown in the last pass.
    bool IsFoundPossibility = false;

    SocialBtnsController() { SetUpdatable(false); }

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Awake() override;
    // Every activation after the first start opens the panel afresh.
    void OnEnable() override;
    void Start() override;

    void Open();
    void Close();
    // Shows the next network not yet used, or none when all four are.
    void GetBtnDisplay();
    void FacebookBtnClick();
    void YoutubeBtnClick();
    void TwitterBtnClick();
    void InstagramBtnClick();

    // Whether the network with this index (0 Facebook ... 3 Instagram) has been used.
    static bool IsUsed(int network);

private:
    // The steps of Open after the activation.
    void Refresh();
    const Ref<GameObject>& ButtonOf(int network) const;

    // The page wakes once while the scene is built; openings count from the first start.
    bool started_ = false;
};

}  // namespace br
