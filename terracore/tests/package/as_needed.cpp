// Creates a design only by its identifier and reads it only through inline
// members: nothing of the library is called by name, and it must still be
// loaded for the identifier to be known.
#include <terracore/GreenData.h>

#include <automation/Error.h>
#include <automation/Registry.h>

#include <cstdio>

int main()
{
    try {
        const auto doc = automation::CreateObjectAs<terracore::GreenData>(u"Terracore.GreenData");
        std::printf("Terracore.GreenData created: %s\n", doc ? "yes" : "no");
        return doc ? 0 : 1;
    } catch (const automation::Error &e) {
        std::printf("%s\n", e.what());
        return 1;
    }
}
