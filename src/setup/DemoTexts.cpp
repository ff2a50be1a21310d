// Slide files for the text categories: a greeting, announcements, a sermon
// outline, scripture (King James Version), a prayer list, a missions
// presentation and an illustration. Names and events are made up.
//
// Colours used (red + 256 x green + 65536 x blue): 16777215 white, 55295 gold,
// 14481663 cream, 9498256 light green, 8388608 navy, 7346457 midnight blue,
// 42495 orange, 255 red, 0 black.
#include <string>
#include <vector>

#include "platform/Codepage.h"
#include "setup/DemoContent.h"

namespace lumora {
namespace {

// Builds the greeting slide file. The chime argument is spliced into the wav code of the first
// line, so the file names the sound by the full path WriteDemoTexts passes in. That is why this is
// a function and not a constant like the scripture files.
std::vector<std::string> Greeting(const std::string& chime) {
  return {
      "Welcome<arial><80><B ><16777215><C><5D><8388608><16777215><circle 13><wav<" + chime + ">",
      RaisedLineSpacer(56),
      "We are so glad you are here!<arial><40><B ><55295><C><blink><.5><3><16777215>",
      "",
      "Please take a moment<arial><44><B ><16777215><C><blankoff>",
      "to greet the people around you.<keep>",
      "     ",
      "If you are our guest today,<arial><36><B ><14481663><C>",
      "please fill out a welcome card<keep>",
      "and place it in the offering plate.",
      "",
      "The LORD bless thee, and keep thee:<times new roman><40><BI><55295><C><slow><.05>",
      "the LORD make his face shine upon thee,<times new roman><40><BI><55295><C><slow><.05>",
      "and be gracious unto thee.<times new roman><40><BI><55295><C><slow><.05>",
      "Numbers 6:24-25<arial><26>< I><14481663><R>",
  };
}

// Pages with their own delay, so the announcements can run as an automatic
// show before the service.
std::vector<std::string> Announcements(const std::string& chime, const std::string& webPage) {
  // The chime is reused in the wav code of the closing page. The web page path stands on a line of
  // its own between empty strings, so by the help text's rule that a blank line starts a page, it
  // becomes a page by itself. The auto codes give the pages 6, 10, 8 and 6, and HowTo's text
  // describes <auto><8> as eight seconds.
  return {
      "This Week<arial><64><B ><16777215><C><8D><0><16777215><bmpoff><back<8388608>",
      RaisedLineSpacer(48),
      "at Our Church<arial><40><B ><55295><C><auto><6>",
      "",
      "Regular Schedule<arial><40><B ><16777215><U><C><bmpoff><back<7346457>",
      "Sunday School<arial><32><B ><55295><stay><L>",
      " 9:45 AM<arial><32><B ><16777215><L>",
      "Morning Worship<arial><32><B ><55295><stay><L>",
      " 11:00 AM<arial><32><B ><16777215><L>",
      "Bible Study<arial><32><B ><55295><stay><L>",
      " Wednesday, 7:00 PM<arial><32><B ><16777215><L>",
      "Choir Practice<arial><32><B ><55295><stay><L>",
      " Thursday, 7:00 PM<arial><32><B ><16777215><L><auto><10>",
      "",
      "Church Picnic<arial><48><B ><55295><U><C>",
      "Saturday at noon in Riverside Park",
      "Bring a dish to share and a lawn chair!<blink><.7><4><255>",
      "Sign up in the foyer<arial><28>< I><14481663><R><auto><8>",
      "",
      webPage,
      "",
      "Thank you for worshiping with us!<arial><40><B ><16777215><C><wav<" + chime + ">",
      "Have a blessed week.<arial><36><BI><55295><C><auto><6>",
  };
}

// The points appear one at a time: each page repeats the one before it.
const std::vector<std::string> kOutline{
    "The Good Shepherd<times new roman><60><BI><55295><C><3D><0><55295>",
    RaisedLineSpacer(40),
    "John 10:1-30<arial><36><B ><16777215><C>",
    "",
    "The Good Shepherd<arial><40><B ><55295><U><L><blankoff>",
    "I.  He knows His sheep by name (v. 3, 14)<arial><32><B ><16777215><L>",
    "",
    "II.  He leads His sheep out (v. 4)<arial><32><B ><16777215><L><samepage>",
    "",
    "III.  He gives His life for them (v. 11)<arial><32><B ><16777215><L><samepage>",
    "",
    "IV.  He holds them in His hand (v. 28-29)<arial><32><B ><16777215><L><samepage>",
    "",
    "Application<arial><40><B ><55295><U><L><blankoff>",
    "Listen for His voice in His Word.<arial><32><B ><16777215><L>",
    "Follow where He leads you this week.<keep>",
    "Rest in His care: no one can pluck you",
    "out of His hand.",
};

// The title line names its picture, dove.jpg, by bare name. The demo service uses the same name as
// a background, and HowTo lists it among the eight demo pictures, so renaming it means changing
// this line, the service items and the help text together.
const std::vector<std::string> kPsalm23{
    "Psalm 23<times new roman><64><BI><55295><C><bmpon>>dove.jpg>",
    "A Psalm of David<arial><32>< I><14481663><C>",
    "",
    "The LORD is my shepherd; I shall not want.<times new roman><34><B ><16777215><C><slow><.03>",
    "He maketh me to lie down in green pastures:<keep>",
    "he leadeth me beside the still waters.",
    "He restoreth my soul:",
    "he leadeth me in the paths of righteousness",
    "for his name's sake.",
    "",
    "Yea, though I walk through the valley<times new roman><34><B ><16777215><C>",
    "of the shadow of death,<keep>",
    "I will fear no evil: for thou art with me;",
    "thy rod and thy staff they comfort me.",
    "",
    "Thou preparest a table before me<times new roman><34><B ><16777215><C>",
    "in the presence of mine enemies:<keep>",
    "thou anointest my head with oil;",
    "my cup runneth over.",
    "",
    "Surely goodness and mercy shall follow me<times new roman><34><B ><16777215><C>",
    "all the days of my life:<keep>",
    "and I will dwell in the house of the LORD",
    "for ever.<times new roman><40><B ><55295><C><9D><0><55295>",
    RaisedLineSpacer(28),
    "Psalm 23:1-6 (KJV)<arial><26>< I><14481663><R>",
};

// Holds nothing that depends on the data root, so it is a constant. Empty strings split it into a
// title page and one page per verse, and each verse page ends with its reference line.
const std::vector<std::string> kJohn3{
    "John 3:16-17<arial><64><B ><16777215><C><circle 12><full>",
    "(KJV)<arial><30>< I><16777215><C>",
    "",
    "For God so loved the world,<times new roman><40><B ><55295><C>",
    "that he gave his only begotten Son,<keep>",
    "that whosoever believeth in him",
    "should not perish,",
    "but have everlasting life.",
    "John 3:16<arial><26>< I><14481663><R>",
    "",
    "For God sent not his Son into the world<times new roman><40><B ><55295><C>",
    "to condemn the world;<keep>",
    "but that the world through him",
    "might be saved.",
    "John 3:17<arial><26>< I><14481663><R>",
};

// The line of five spaces inside the first group is not an empty string, unlike the "" separators
// between groups. The same kind of line appears in the greeting and the lighthouse text.
const std::vector<std::string> kPrayerList{
    "Prayer Requests<arial><50><B ><55295><U><C>",
    "Please remember these in your prayers this week<arial><26>< I><14481663><C>",
    "\"Pray without ceasing.\" 1 Thessalonians 5:17<arial><26>< I><14481663><C>",
    "",
    "For Healing<arial><36><B ><55295><U><L><blankoff>",
    "  Martha Jenkins, recovering from knee surgery<arial><30><B ><16777215><L>",
    "  Tom Alvarez, strength during his treatments<keep>",
    "  Baby Grace Okafor, home from the hospital",
    "  Ruth Miller, in Memorial Hospital",
    "     ",
    "For Families and Travel<arial><36><B ><55295><U><L>",
    "  The Nguyen family, moving to Ohio this month<arial><30><B ><16777215><L>",
    "  Our youth group, traveling to summer camp<keep>",
    "  Those who are looking for work",
    "",
    "Praises<arial><36><B ><55295><U><L><blankoff>",
    "  Ellen and Mark Davis, married 50 years<arial><30><B ><16777215><L>",
    "  Samuel Brooks, cancer free!<arial><30><B ><16777215><L><blink><.6><3><55295>",
    "  The new roof of the fellowship hall is paid for<arial><30><B ><16777215><L>",
};

// The movie path goes into an avi code on a line alone between empty strings, so the movie takes a
// page of its own. The path arrives from WriteDemoTexts already joined to the final data root.
std::vector<std::string> Missions(const std::string& movie) {
  return {
      "World Missions<arial><60><B ><16777215><C><7D><0><42495>",
      RaisedLineSpacer(64),
      "Go ye into all the world,<times new roman><36><BI><14481663><C>",
      "and preach the gospel<keep>",
      "to every creature.",
      "Mark 16:15<arial><24>< I><14481663><R>",
      "",
      "<avi<" + movie + ">",
      "",
      "Our Missionaries<arial><44><B ><55295><U><C>",
      "The Harmons, Kenya: Bible translation<arial><30><B ><16777215><L>",
      "The Lees, Peru: church planting<keep>",
      "Dr. Ruth Osei, Ghana: medical clinic",
      "",
      "Missions Offering Sunday<arial><44><B ><55295><C><bmpoff><back<8388608>",
      "Every gift helps send the Good News<arial><32><B ><16777215><C>",
      "around the world.<keep>",
  };
}

// The capital V of the Wingdings font is a cross.
const std::vector<std::string> kLighthouse{
    "The Lighthouse<arial><60><B ><8388608><C><circle 9>",
    "An illustration<arial><30>< I><8388608><C>",
    "",
    "One foggy night a ship's captain saw a light<arial><30><B ><16777215><L><blankoff>",
    "dead ahead, and signaled:<keep>",
    "\"Change your course 15 degrees north.\"<courier new><30><B ><9498256><L>",
    "The reply came back:<arial><30><B ><16777215><L>",
    "\"Change YOUR course 15 degrees south.\"<courier new><30><B ><9498256><L>",
    "",
    "\"I am the captain! Change your course!\"<courier new><30><B ><9498256><L><blankoff>",
    "\"I am a seaman second class.<keep>",
    "  Change YOUR course.\"",
    "\"This is a battleship! Change your course!\"",
    "\"This is a lighthouse. Your call.\"<courier new><30><B ><16777215><L><blink><.5><3><9498256>",
    "",
    "V   V   V<Wingdings><54><  ><55295><C>",
    "God's Word is our lighthouse.<arial><40><B ><16777215><C>",
    "We do not move it; we steer by it.<keep>",
    "     ",
    "Thy word is a lamp unto my feet,<times new roman><36><BI><14481663><C>",
    "and a light unto my path.<keep>",
    "Psalm 119:105<arial><26>< I><14481663><R>",
};

}  // namespace

// Writes the eight text files below the writer's target. Each path handed to the texts is built
// with FinalPath, the final data root, not the temporary target, because the files are read from
// there once the target is renamed into place. Relative paths keep the directory spelling the demo
// service uses, so its entries find these files.
int WriteDemoTexts(DemoWriter& writer) {
  const std::string chime = writer.FinalPath(kChimeSound);
  const std::string movie = writer.FinalPath(kSunriseMovie);
  // Only the web page path is lower-cased; the chime and movie paths keep the case FinalPath gives
  // them.
  const std::string webPage = LowerCase(writer.FinalPath(kWelcomePage));
  // No write is checked: after a failure the writer skips the rest and keeps the first error for
  // the caller to read.
  writer.WriteLines("greeting\\welcome.txt", Greeting(chime));
  writer.WriteLines("announce\\announce.txt", Announcements(chime, webPage));
  // The outline, psalm, John and prayer texts need no paths and are passed as the shared
  // constants.
  writer.WriteLines("outline\\shepherd.txt", kOutline);
  writer.WriteLines("verse\\psalm23.txt", kPsalm23);
  writer.WriteLines("verse\\john3.txt", kJohn3);
  writer.WriteLines("prayer\\prayer.txt", kPrayerList);
  writer.WriteLines("missions\\missions.txt", Missions(movie));
  writer.WriteLines("Illustra\\lighthse.txt", kLighthouse);
  // A fixed count of the WriteLines calls above; FilesWritten() is the writer's own tally of
  // successful writes.
  return 8;
}

}  // namespace lumora
