// The internet lock's own-page test: only pages inside the data folder pass, however the address
// is written.
#include "zudevav/mainwindow/eigene_seite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// One address paired with the expected answer of istEigeneSeite.
struct Fall {
    std::string url;
    bool eigen;
};

// The crafted addresses: each names the data folder and ".htm" somewhere, none is a page of it.
std::vector<Fall> gefaelschteAdressen(const std::string& h) {
    // Every case must be refused. The cases cover a query or anchor that holds the folder, dot
    // segments written plainly, percent-encoded or with backslashes, a sibling folder whose name
    // begins with the folder's name, a foreign host or scheme, an encoded NUL, the bare folder,
    // and links that resolve outside.
    return {
        {"file:///etc/passwd?" + h + "/zindor/x.htm", false},
        {"file://" + h + "/zindor/../../etc/x#.htm", false},
        {"file:///srv/evil" + h + "/zindor/evil.htm", false},
        {"file://" + h + "/zindor-evil/x.htm", false},
        {"file://" + h + "/zindor/../zindor-evil/x.htm", false},
        {"file://" + h + "/zindor/%2e%2e/%2E%2E/etc/x.htm", false},
        {"file://" + h + "/zindor/..%2f..%2fetc/x.htm", false},
        {"file://" + h + "/zindor/..\\..\\etc\\x.htm", false},
        {"file://" + h + "/zindor/x%5c..%5c..%5cetc.htm", false},
        {"file://boese.example" + h + "/zindor/x.htm", false},
        {"http://boese.example" + h + "/zindor/x.htm", false},
        {"view-source:file://" + h + "/zindor/kalender.htm", false},
        {"file://" + h + "/zindor/zindor.txt#.htm", false},
        {"file://" + h + "/zindor/zindor.txt?x.htm", false},
        {"file://" + h + "/zindor/x.htm%00.txt", false},
        {"file://" + h + "/zindor/", false},
        {"file://" + h + "/zindor/verweis.htm", false},          // a link to a file outside
        {"file://" + h + "/zindor/ordnerverweis/x.htm", false},  // a folder link to outside
        {"data:text/html,file://" + h + "/zindor/x.htm", false},
    };
}

// The real files make link resolution matter. etc/x.htm lies outside zindor, while verweis.htm and
// ordnerverweis inside zindor are links pointing to it. The folder is passed with a trailing
// slash.
TEST(EigeneSeite, CraftedAddressesThatNameTheFolderAreNoPagesOfIt) {
    testing_support::TempDir tmp;
    const std::string h = tmp.path().string();
    fs::create_directories(tmp / "zindor");
    fs::create_directories(tmp / "etc");
    fs::create_directories(tmp / "zindor-evil");
    std::ofstream(tmp / "etc" / "x.htm") << "<title>draussen</title>";
    fs::create_symlink(tmp / "etc" / "x.htm", tmp / "zindor" / "verweis.htm");
    fs::create_directory_symlink(tmp / "etc", tmp / "zindor" / "ordnerverweis");
    const std::string ordner = h + "/zindor/";
    for (const Fall& f : gefaelschteAdressen(h)) {
        EXPECT_EQ(zudevav::istEigeneSeite(f.url, ordner), f.eigen) << f.url;
    }
}

TEST(EigeneSeite, PagesOfTheFolderPassWithAnchorsEscapesAndLinks) {
    testing_support::TempDir tmp;
    const fs::path echt = tmp / "Mein Ordner" / "zindor";
    fs::create_directories(echt / "Sicherungskopie");
    fs::create_directory_symlink(echt, tmp / "verweis");
    const std::string h = echt.string();
    // The path contains a space. The 11 characters of "Mein Ordner" are replaced by
    // "Mein%20Ordner" so the escaped spelling of the same folder can be tested.
    std::string hEsc = h;
    hEsc.replace(hEsc.find("Mein Ordner"), 11, "Mein%20Ordner");
    // Accepted pages include ones with an anchor or query, the localhost host, an upper-case
    // scheme or extension, a ".." that stays inside, a subfolder, and a route through a folder
    // link. Refused are a .txt file, a bare ".htm" name, the folder without a trailing slash, and
    // about:blank.
    for (const Fall& f : std::vector<Fall>{
             {"file://" + h + "/kalender.htm#121", true},
             {"file://" + hEsc + "/hilfe.htm#Musik", true},
             {"file://localhost" + h + "/Suche.HTML", true},
             {"FILE://" + h + "/kalender.htm?x=1", true},
             {"file://" + h + "/Sicherungskopie/../kalenderreihe.htm", true},
             {"file://" + h + "/Sicherungskopie/alt.htm", true},
             {"file://" + (tmp / "verweis").string() + "/kalender.htm", true},
             {"file://" + h + "/zindor.txt", false},
             {"file://" + h + "/.htm", false},
             {"file://" + h, false},
             {"about:blank", false},
         }) {
        EXPECT_EQ(zudevav::istEigeneSeite(f.url, h + "/"), f.eigen) << f.url;
        // The folder as the program names it may itself be a link to the real one.
        EXPECT_EQ(zudevav::istEigeneSeite(f.url, (tmp / "verweis").string() + "/"), f.eigen) << f.url;
    }
}

// The local path ends at the first "?" or "#", and its ".." segments are resolved. From
// /home/u/zindor, three ".." steps reach "/", so the path becomes /etc/x. Percent escapes are
// decoded, "file:/" with a single slash is accepted, and other schemes or any host other than an
// empty one give nullopt.
TEST(EigeneSeite, TheLocalPathEndsBeforeQueryAndAnchor) {
    EXPECT_EQ(zudevav::lokalerPfad("file:///etc/passwd?/home/u/zindor/x.htm"), fs::path("/etc/passwd"));
    EXPECT_EQ(zudevav::lokalerPfad("file:///home/u/zindor/../../../etc/x#.htm"), fs::path("/etc/x"));
    EXPECT_EQ(zudevav::lokalerPfad("file:/home/u/a%20b.htm"), fs::path("/home/u/a b.htm"));
    EXPECT_EQ(zudevav::lokalerPfad("http://x/y.htm"), std::nullopt);
    EXPECT_EQ(zudevav::lokalerPfad("file://rechner/y.htm"), std::nullopt);
}

}  // namespace
