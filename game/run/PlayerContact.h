#pragma once
// The player car is the object tagged "Player"; its colliders may sit on children of that
// object, so the body a collider belongs to counts as well.
class Collider;
class Collision;

bool IsPlayer(const Collider& collider);
bool IsPlayer(const Collision& collision);
