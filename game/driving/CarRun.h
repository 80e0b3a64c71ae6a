#pragma once
// What the car front and its cars ask of the run they drive in. The run supervisor implements it,
// so driving never names a class of run/ (the folders depend one way: driving <- run <- menus).
#include <string>

class GameObject;

class CarRun {
public:
    /// Won or lost: the cars stop scoring and take no more hits.
    virtual bool RunEnded() const = 0;
    /// The car spins on the spot; its drifts pay nothing.
    virtual bool Donuting() const = 0;

    virtual void GameOver(std::string resone) = 0;
    /// A spike: the retry window opens.
    virtual void RetryGameOver() = 0;
    virtual void OnMoneyBagCollect() = 0;
    /// Drift and stunt money were paid: the run's labels follow.
    virtual void UpdateTxts() = 0;
    virtual void UpdateGTxts() = 0;
    virtual void OnDriftPaid(int money) = 0;
    virtual void OnStuntPaid(int money) = 0;

    // The panels' buttons that the car front forwards, some after an advert.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void QuitGame() = 0;
    virtual void BagCancled() = 0;
    virtual void GetBag2xAd() = 0;
    virtual void GetBag1xAd() = 0;
    virtual void GetBag2xAdSpacial(GameObject& obj) = 0;
    virtual void GetBag1xAdSpacial(GameObject& obj) = 0;
    virtual void OnRetrySucsess() = 0;
    /// The double-money advert was watched: the money is doubled and its panel told.
    virtual void OnMoney2xWatched() = 0;
    virtual void Money1x() = 0;

protected:
    ~CarRun() = default;
};
