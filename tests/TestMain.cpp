// Test programs take the C library's locale from the environment, as a program would that
// forgot to reset it, so a run under a Swedish locale catches number handling that leans
// on strtod or printf.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
