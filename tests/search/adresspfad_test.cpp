/*
 * Adresspfadkorrektur turns an address from the page viewer into a local file path. It drops the
 * scheme in any letter case, with or without localhost, cuts the fragment, and then decodes
 * percent escapes, keeping malformed ones as written. neueSucheRefresh returns the shown address
 * unless that is the search page, in which case it keeps the page searched before.
 */
#include "zudevav/search/adresspfad.h"

#include <gtest/gtest.h>

namespace {

using zudevav::suche::Adresspfadkorrektur;

TEST(Adresspfadkorrektur, TurnsViewerAddressesIntoLocalPaths) {
    struct Fall {
        const char* adresse;
        const char* pfad;
    };
    for (const Fall f : {
             Fall{"file:///home/u/zindor/kalender.htm#5", "/home/u/zindor/kalender.htm"},
             Fall{"FILE:///home/u/Zindor/Kalender.htm", "/home/u/Zindor/Kalender.htm"},
             Fall{"file://localhost/home/u/zindor/hilfe.htm#Uhr", "/home/u/zindor/hilfe.htm"},
             Fall{"file:///home/u/zindor/M%FCll%20Plan.htm", "/home/u/zindor/Müll Plan.htm"},
             Fall{"file:///home/u/zindor/%C4%E4%DC%FC%D6%F6%DF.htm", "/home/u/zindor/ÄäÜüÖöß.htm"},
             Fall{"file:///home/u/zindor/K%C3%BCche%c3%9F.htm", "/home/u/zindor/Küche\xc3\x9f.htm"},
             Fall{"file:///home/u/a%23b.htm#x", "/home/u/a#b.htm"},
             Fall{"file:///home/u/100%.htm", "/home/u/100%.htm"},
             Fall{"file:///home/u/%zz%4.htm", "/home/u/%zz%4.htm"},
             Fall{"http://www.beispiel.de/seite.htm", "www.beispiel.de/seite.htm"},
             Fall{"/home/u/zindor/kalender.htm", "/home/u/zindor/kalender.htm"},
             Fall{"", ""},
         }) {
        EXPECT_EQ(Adresspfadkorrektur(f.adresse), f.pfad) << f.adresse;
    }
}

TEST(SucheRefresh, KeepsThePageSearchedBeforeWhileTheCopyIsShown) {
    using zudevav::suche::neueSucheRefresh;
    EXPECT_EQ(neueSucheRefresh("file:///home/u/zindor/hilfe.htm", "alt"), "file:///home/u/zindor/hilfe.htm");
    EXPECT_EQ(neueSucheRefresh("file:///home/u/zindor/suche.htm", "file:///home/u/zindor/hilfe.htm"),
              "file:///home/u/zindor/hilfe.htm");
}

}  // namespace
