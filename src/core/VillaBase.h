#pragma once
// The villa as the core's villa widgets and guide popup see it: the current house, the key of a
// house's stored piece count, and what the guide does on the villa's purchase panel. The home
// folder's VillaLayer is it.

#include <string>

class VillaBase
{
public:
    /// The current house, the one the villa layer shows.
    static int m_petIndex;
    /// The stored count of the pieces bought in a house.
    static std::string furnitureKey(int house);

    /// The guide's next page: the panel points at the next piece (its name while none is bought)
    /// and stays open for the guide.
    virtual void startGuide() = 0;
    /// The guide's buy: the panel's pointing ends.
    virtual void stopGuide() = 0;
    /// One more piece of the current house, stored at once, then the star flight.
    virtual void buyGuidedPiece() = 0;

protected:
    ~VillaBase() = default;
};
