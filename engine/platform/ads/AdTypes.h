#pragma once
/// The plain records of the advertising layer: advert kinds, requests, errors, load responses
/// and the promotional cards that the local network shows.
#include <string>
#include <vector>

#include "engine/math/Color.h"

enum class AdFormat { Rewarded, RewardedInterstitial };

/// One of the game's own promotional cards; content supplies the list.
struct PromoCard {
    std::string title;
    Color color = Color::gray;
};

/// What a load asks for. Keywords describe the app's content to the network.
struct AdRequest {
    std::vector<std::string> keywords;

    AdRequest& AddKeyword(std::string keyword);
};

/// Why a load failed.
struct AdError {
    static constexpr int kInvalidRequest = 1;
    static constexpr int kNoFill = 3;

    int code = 0;
    std::string message;

    /// "error <code>: <message>", for the log and the status line.
    std::string ToString() const;
};

/// Where a loaded advert came from.
struct AdResponseInfo {
    AdFormat format = AdFormat::Rewarded;
    std::string unitId;
    PromoCard card;
    std::vector<std::string> keywords;
    /// Counts every load the network was asked for, failed ones included, from 1.
    int loadNumber = 0;

    std::string ToString() const;
};
