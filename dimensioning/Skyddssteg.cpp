#include "dimensioning/Skyddssteg.h"

#include "dimensioning/Stegtabell.h"

namespace dim {
namespace {

// Each threshold is the current value that the next larger fuse requires.
constexpr Steg<float> Sakring_For_Strom[] = {
    {6, 2},     {8, 4},     {13, 6},    {18, 10},   {22, 16},   {28, 20},   {35, 25},
    {39, 32},   {44, 35},   {55, 40},   {70, 50},   {88, 63},   {110, 80},  {138, 100},
    {177, 125}, {221, 160}, {276, 200}, {348, 250}, {391, 315}, {441, 355}, {552, 400},
    {695, 500}, {883, 630}, {1103, 800}, {1379, 1000},
};
constexpr float Storsta_Sakring = 1250;

// Each threshold is a fuse rating plus 1 A: a setting up to 1 A above a standard rating
// gets that rating's requirement, one further above gets the next rating's.
constexpr Steg<float> Strom_For_Sakring[] = {
    {5, 6},      {7, 8},      {11, 13},    {17, 18},    {21, 22},    {26, 28},   {33, 35},
    {36, 39},    {41, 44},    {51, 55},    {64, 70},    {81, 88},    {101, 110}, {126, 138},
    {161, 177},  {201, 221},  {251, 276},  {316, 348},  {356, 391},  {401, 441}, {501, 552},
    {631, 695},  {801, 883},  {1001, 1103},
};
constexpr float Krav_Storsta_Sakring = 1379;

// Each threshold is the rating minus 1 A, read from the largest breaker down.
constexpr Steg<float> Dvarg_For_Strom[] = {
    {124, 125}, {99, 100}, {79, 80}, {62, 63}, {49, 50}, {39, 40}, {31, 32},
    {24, 25},   {19, 20},  {15, 16}, {12, 13}, {9, 10},  {5, 6},
};
constexpr float Ingen_Dvarg = 0;

// Up to 100 A a breaker needs a current value equal to its rating; 125 A is the largest
// rating known, so every setting above 100 A takes it.
constexpr Steg<float> Strom_For_Dvarg[] = {
    {5, 4},   {7, 6},   {11, 10}, {14, 13}, {17, 16}, {21, 20}, {26, 25},
    {33, 32}, {36, 35}, {41, 40}, {51, 50}, {64, 63}, {81, 80}, {101, 100},
};
constexpr float Krav_Storsta_Dvarg = 125;

}  // namespace

void Max_Sakring(float X, float& ut)
{
    ut = X == 0 ? 0.0f : Stegvarde(X, Sakring_For_Strom, Storsta_Sakring);
}

void Krav_Sakring(float R, float& ut)
{
    ut = R == 0 ? 0.0f : Stegvarde(R, Strom_For_Sakring, Krav_Storsta_Sakring);
}

void Max_Dvarg(float X, float& ut)
{
    ut = Stegvarde(X, Dvarg_For_Strom, Ingen_Dvarg, Villkor::Over);
}

void Krav_Dvarg(float R, float& ut)
{
    ut = R == 0 ? 0.0f : Stegvarde(R, Strom_For_Dvarg, Krav_Storsta_Dvarg);
}

}  // namespace dim
