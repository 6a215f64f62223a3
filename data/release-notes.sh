#!/bin/sh
# release-notes.sh changelog NEWS PACKAGE MAINTAINER OUT | metainfo NEWS TEMPLATE OUT: writes NEWS's releases as the package's changelog.gz or into the metainfo.
set -eu
mode=$1
news=$2
case $mode in
  changelog) package=$3 maintainer=$4 out=$5 template=/dev/null ;;
  metainfo) package= maintainer= template=$3 out=$4 ;;
  *) echo "release-notes.sh: unknown mode $mode" >&2; exit 2 ;;
esac

# NEWS: a heading "Korvanite VERSION (YYYY-MM-DD)" per release, newest first, each followed by
# items that start with "  * " and go on in lines indented by four spaces.
notes() {
  LC_ALL=C awk -v mode="$mode" -v package="$package" -v maintainer="$maintainer" '
    function fail(why) { printf "%s:%d: %s\n", FILENAME, FNR, why > "/dev/stderr"; failed = 1; exit 1 }
    function xml(text) {
      gsub(/&/, "\\&amp;", text); gsub(/</, "\\&lt;", text); gsub(/>/, "\\&gt;", text)
      return text
    }
    function rfc2822(day,    command, stamp) {
      command = "date -u -R -d " day
      if ((command | getline stamp) <= 0) { print news ": no such day: " day > "/dev/stderr"; exit 1 }
      close(command)
      return stamp
    }
    FNR == NR && /^Korvanite [0-9][0-9A-Za-z.+~]* [(][0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9][)]$/ {
      if (releases > 0 && items[releases] == 0) fail("release " version[releases] " has no items")
      releases++
      version[releases] = $2
      day[releases] = substr($3, 2, 10)
      next
    }
    FNR == NR && /^  \* [^ ]/ {
      if (releases == 0) fail("an item before the first release heading")
      item[releases, ++items[releases]] = substr($0, 5)
      text[releases] = text[releases] $0 "\n"
      next
    }
    FNR == NR && /^    [^ ]/ {
      if (releases == 0 || items[releases] == 0) fail("a continuation line outside an item")
      item[releases, items[releases]] = item[releases, items[releases]] " " substr($0, 5)
      text[releases] = text[releases] $0 "\n"
      next
    }
    FNR == NR && /^$/ { next }
    FNR == NR { fail("neither a release heading, an item nor its continuation") }

    # The template, read once NEWS is known: its marker line becomes the releases.
    $0 == "@RELEASES@" {
      markers++
      print "  <releases>"
      for (r = 1; r <= releases; r++) {
        printf "    <release version=\"%s\" date=\"%s\">\n", version[r], day[r]
        print "      <description>"
        print "        <ul>"
        for (i = 1; i <= items[r]; i++) printf "          <li>%s</li>\n", xml(item[r, i])
        print "        </ul>"
        print "      </description>"
        print "    </release>"
      }
      print "  </releases>"
      next
    }
    { print }

    END {
      if (failed) exit 1
      if (releases == 0) { print news ": no release" > "/dev/stderr"; exit 1 }
      if (items[releases] == 0) { print "release " version[releases] " has no items" > "/dev/stderr"; exit 1 }
      if (mode == "metainfo" && markers != 1) { print "the template needs one @RELEASES@ line" > "/dev/stderr"; exit 1 }
      if (mode != "changelog") exit 0
      for (r = 1; r <= releases; r++) {
        if (r > 1) print ""
        printf "%s (%s) unstable; urgency=medium\n\n%s\n -- %s  %s\n", package, version[r], text[r], maintainer, rfc2822(day[r])
      }
    }' news="$news" "$news" "$template"
}

# Written aside first, so that a failure leaves no half file behind for the next build to take.
trap 'rm -f "$out.new"' EXIT
notes > "$out.new"
[ "$mode" = changelog ] && gzip -9n -f "$out.new" && mv "$out.new.gz" "$out.new"
mv "$out.new" "$out"
