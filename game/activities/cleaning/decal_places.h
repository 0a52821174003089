// Where mud, cracks, foam and drops lie on the harvester: offsets from a bone, in the skeleton's units.
#pragma once

#include "engine/base/geometry.h"

#include <array>
#include <string_view>

namespace pasture::cleaning {

using engine::Vec2;

// Gives the tables that decide how many decals the harvester carries and where each is pinned. The
// set-up makes one sprite per entry, so a longer table needs more pictures for mud, for cracks and
// for each new row of foam. Foam and drops are tied by number: rinsing foam cell n, counted row by
// row from 0, feeds drop n. With 48 cells and 35 drops, cells 35 to 47 feed none.
inline constexpr std::string_view bodyBone = "body";

struct Patch {
    Vec2 offset;
    float rotation;
};

// The order counts: the entry at index n takes the picture numbered n + 1, and the set-up mirrors
// the one at index 5.
inline constexpr std::array<Patch, 7> dirt{{
    {.offset = {50, -22}, .rotation = 180},
    {.offset = {-373.3F, 55}, .rotation = 180},
    {.offset = {-77.8F, 76.8F}, .rotation = -130},
    {.offset = {-192.7F, 160.1F}, .rotation = -120},
    {.offset = {-116.7F, -76.1F}, .rotation = 180},
    {.offset = {-71.9F, 209}, .rotation = -180},
    {.offset = {-289.5F, -63.8F}, .rotation = -180},
}};

// Entry 0 is ringed by hintLayer and entry 1 by hintLayer2, at the matching entry of weldRings; a
// third crack would need a ring position there too.
inline constexpr std::array<Patch, 2> weldSpots{{
    {.offset = {-300.5F, 33.3F}, .rotation = -180},
    {.offset = {-160.6F, 54.9F}, .rotation = -180},
}};

// The first seven sit where the mud was.
inline constexpr std::array<Vec2, 35> drops{
    {{50, -22},          {-373.3F, 55},     {-77.8F, 76.8F},   {-192.7F, 160.1F}, {-116.7F, -76.1F},
     {-71.9F, 209},      {-289.5F, -63.8F}, {-483.2F, -17.2F}, {-396.3F, -55.9F}, {-444.2F, -102.8F},
     {-366.3F, -116.9F}, {-47.9F, -11.1F},  {-87.8F, -119.9F}, {-306.5F, 31.2F},  {-425.2F, 44.3F},
     {-298.4F, 83.7F},   {-223.5F, 32.9F},  {-231.6F, 116.2F}, {-123.8F, 115.1F}, {-205.7F, 222},
     {-124.8F, 199.7F},  {-20, 223.8F},     {-35, 144.8F},     {-11, 18.4F},      {-3.8F, -71.9F},
     {98, 6.9F},         {51.9F, -101},     {-223.5F, -53.6F}, {-26.8F, -131.1F}, {-373.3F, 55},
     {-124.8F, -0.4F},   {-1.9F, 87.9F},    {-172.6F, 84.8F},  {-352.4F, 14.1F},  {-595.9F, -38.1F}}};

// Each row has a picture of its own.
inline constexpr std::size_t foamPerRow = 6;
// clang-format off
inline constexpr std::array<std::array<Vec2, foamPerRow>, 8> foam{{
    {{{-235.7F, 204.9F}, {-12.9F, 207.8F}, {-250.6F, 95.9F},
      {11.1F, 96.7F}, {89.9F, 17.9F}, {-121.7F, -36.6F}}},
    {{{-190.6F, 215.9F}, {-127.7F, 214.9F}, {-60.9F, 228.6F},
      {94.9F, -78}, {44, 8.2F}, {-437.2F, 28.9F}}},
    {{{44.1F, -14.9F}, {152.3F, 7.7F}, {-263.6F, -74.7F},
      {9.1F, -55}, {45, -115.3F}, {-198.7F, 93}}},
    {{{-462.2F, -113.9F}, {-425.2F, -133.6F}, {-389.2F, -133.4F},
      {-356.3F, -117.3F}, {-337.3F, -77.8F}, {-457.1F, -71}}},
    {{{-237.6F, -14.9F}, {-197.6F, 126.6F}, {-36.9F, 116},
      {-14.8F, -9.1F}, {-181.7F, -60.4F}, {-214.6F, 36.9F}}},
    {{{-470.3F, 28.2F}, {-129.8F, 142.8F}, {-36.9F, -92.2F},
      {-307.5F, -12.1F}, {-285.4F, 73}, {-59.8F, -126.6F}}},
    {{{-163.7F, 27.8F}, {-122.7F, 63.2F}, {-66.9F, 126.9F},
      {-70.8F, 35.9F}, {-119.7F, -116}, {-73.9F, 191.6F}}},
    {{{-404.3F, 41.4F}, {-359.4F, 74.1F}, {-430.2F, -58.6F},
      {-377.4F, -19.2F}, {-90.7F, -55.5F}, {-37.9F, -19.8F}}},
}};
// clang-format on

[[nodiscard]] constexpr std::string_view foamBone(std::size_t row, std::size_t cell) {
    // Cells 0 and 1 of row 2, numbers 12 and 13 in the flat list, hang on another bone, so their
    // offsets are measured from that one and can't be compared with their neighbours'.
    return row == 2 && cell < 2 ? "cutter rotater" : bodyBone;
}

} // namespace pasture::cleaning
