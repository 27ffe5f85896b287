#pragma once

#include "engine/core/NamedEnum.h"

// The keys under which UIManager files the screens of each family.
namespace zv {

ZV_NAMED_ENUM(PanelTypes, GamePanel);

ZV_NAMED_ENUM(PopupTypes, LevelCompletePopup, ClaimX3Popup, SecondChanceRetryPopup, SecondChanceSkipPopup, CalendarEnd,
              NoConnectionPopup);

ZV_NAMED_ENUM(OverlayTypes, Floating3DRewardedPrimaryMoneyOverlayUI, Floating3DRewardedSecondaryMoneyOverlayUI,
              AndroidRateUsOverlayUI, MiniGameDescriptionOverlayUI, TutorialHandOverlayUI, FeedBackOverlay,
              ChestKeySystemOverlayUI);

ZV_NAMED_ENUM(TransitionParticleTypes, PrimarySetParticles, SecondarySetParticles, AlphaTransition);

/// Asks UIManager::ShowTransition for any one of its default transitions.
inline constexpr auto kRandomTransition = static_cast<TransitionParticleTypes>(-1);

}  // namespace zv
