#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/EditBox.h"
#include "services/SaveKeys.h"
#include "shell/widgets/Builders.h"

namespace tessaroune {

class AdsManager;

/// The first run's two steps: the language, then the player's name and icon. Until the second is confirmed
/// every run starts here.
class OpeningScene : public engine::Layer {
public:
    static std::shared_ptr<engine::Scene> scene();

    OpeningScene();

    void update(float dt) override;

private:
    void setupLanguageNode();
    void languageBtnCallback(Language language);
    static void saveNotiData();

    void setupOpeningNode();
    void addNameBox(Point top);
    float addGenderIcons(Point top);
    void genderCallback(int gender);
    void confirmBtnCallback();

    AdsManager& adsManager;
    std::weak_ptr<Node> languageNode;
    std::shared_ptr<Node> formNode;
    std::shared_ptr<engine::EditBox> nameEditBox;
    std::shared_ptr<engine::Sprite> iconCoverF;
    std::shared_ptr<engine::Sprite> iconCoverM;
    std::shared_ptr<engine::Label> warningLabel;
    /// 0 after the F icon, 1 after the M icon.
    std::optional<int> selectedGender;
    /// What the name box held at the latest confirmation.
    std::string playerName;
};

}  // namespace tessaroune
