#!/usr/bin/env python3
"""The HTML report as people get it: parsed as HTML5 by html5lib in strict
mode, printed to PDF and photographed by headless Chromium, read back with
pdftotext and pdfinfo, and its figures held against the table and JSON
formats of the same plan.

    python3 report_test.py path/to/mondrel-plan
"""
import datetime
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import html5lib

import planner
from planner import EXAMPLE, output_of, run

XHTML = "{http://www.w3.org/1999/xhtml}"
SVG = "{http://www.w3.org/2000/svg}"
CHROMIUM_FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--no-pdf-header-footer"]
HOSTILE = ["</title><script>alert(1)</script>", '"><img src=x onerror=alert(1)>',
           "<svg onload=alert(1)>", "</text><script>alert(2)</script>", "\u202eevil\u0001"]


def report_of(plan, folder):
    plan_file = pathlib.Path(folder, "plan.json")
    plan_file.write_text(json.dumps(plan))
    report = pathlib.Path(folder, "report.html")
    output_of("-o", report, plan_file)
    return report


def parse(html):
    """The document as html5lib reads it, failing on any parse error."""
    return html5lib.HTMLParser(strict=True, namespaceHTMLElements=True).parse(html)


def chromium(*args):
    with tempfile.TemporaryDirectory() as profile:
        result = subprocess.run(["chromium", *CHROMIUM_FLAGS, f"--user-data-dir={profile}", *map(str, args)],
                                capture_output=True, timeout=300)
    if result.returncode != 0:
        raise AssertionError(result.stderr.decode(errors="replace")[-2000:])
    return result.stdout


def pdf_of(report, folder):
    """The report printed by Chromium: the text of each page."""
    pdf = pathlib.Path(folder, report.stem + ".pdf")
    chromium(f"--print-to-pdf={pdf}", report.as_uri())
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, check=True).stdout.decode()
    return text.split("\f")[:-1]  # pdftotext ends every page with a form feed


def texts_of(element):
    return "".join(element.itertext()).strip()


def tables(document):
    """Each table as (caption, rows of cell texts), header cells included."""
    found = []
    for table in document.iter(XHTML + "table"):
        caption = table.find(XHTML + "caption")
        rows = [[texts_of(cell) for cell in row if cell.tag in (XHTML + "th", XHTML + "td")]
                for row in table.iter(XHTML + "tr")]
        found.append((texts_of(caption) if caption is not None else "", rows))
    return found


def charts(document):
    return list(document.iter(SVG + "svg"))


def three_recorders():
    return {"name": "Depot, north site", "recorders": [
        {"name": "Gate", "disk_gb": 1000, "retention_days": 14, "channels": [{"bit_rate_kbps": 2048, "count": 4}]},
        {"name": "Yard", "disks": {"size_gb": 4000, "count": 4, "raid": "5"}, "retention_days": 90,
         "channels": [{"bit_rate_kbps": 4096, "count": 12, "hours_per_day": 12, "recording_percent": 40}]},
        {"name": "Office", "channels": [{"resolution": "D1", "fps": 25}, {"bit_rate_kbps": 512, "audio": False}]}]}


class WellFormed(unittest.TestCase):
    def test_html5_with_nothing_to_run_and_nothing_to_fetch(self):
        plans = {"example": json.loads(EXAMPLE.read_text()), "three": three_recorders(),
                 "hostile": {"name": HOSTILE[0], "recorders": [
                     {"name": name, "retention_days": 30, "channels": [{"name": name, "bit_rate_kbps": 64}]}
                     for name in HOSTILE]}}
        for name, plan in plans.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                html = report_of(plan, folder).read_bytes()
                document = parse(html)
                self.assertNotIn(b"<script", html.lower())
                for element in document.iter():
                    events = [a for a in element.attrib if a.lower().startswith("on")]
                    self.assertEqual(events, [], element.tag)
                self.assertEqual(set(re.findall(rb"https?:[^\"' <>]*", html)), {b"http://www.w3.org/2000/svg"})
                self.assertNotRegex(html, rb"(?i)<link|<img|<iframe|<object|<embed|@import|@font-face|url\(")

    def test_charts_are_images_with_a_name_and_their_figures(self):
        with tempfile.TemporaryDirectory() as folder:
            document = parse(report_of(json.loads(EXAMPLE.read_text()), folder).read_bytes())
        found = charts(document)
        self.assertEqual(len(found), 4)  # the plan's and one per recorder
        for svg in found:
            self.assertEqual(svg.get("role"), "img")
            self.assertTrue(texts_of(svg.find(SVG + "title")))
        descriptions = [texts_of(svg.find(SVG + "desc")) for svg in found]
        self.assertEqual(descriptions[0], "Recorder 1: Gate house: 19.12 days (target 30 days, not kept); "
                                          "Recorder 2: Car park: 216.67 days (target 30 days, kept); "
                                          "Recorder 3: Warehouse: 41.94 days (target 30 days, kept).")
        self.assertEqual(descriptions[1], "CH 1 Entrance: 21.80 Gbyte; CH 2: 1.36 Gbyte; "
                                          "CH 3\u20139 (7 channels): 10.55 Gbyte.")
        for _, rows in tables(document):
            self.assertTrue(rows)
        for th in document.iter(XHTML + "th"):
            self.assertIn(th.get("scope"), ("col", "row"))


class SameFigures(unittest.TestCase):
    def test_the_report_shows_the_texts_of_the_table_and_the_json(self):
        plan = three_recorders()
        with tempfile.TemporaryDirectory() as folder:
            document = parse(report_of(plan, folder).read_bytes())
            plan_file = pathlib.Path(folder, "plan.json")
            table_text = output_of("-f", "table", plan_file).decode()
            recorders = json.loads(output_of("-f", "json", plan_file))["recorders"]
        found = tables(document)
        summary = found[0][1]
        self.assertEqual(summary[0][:4], ["Recorder", "Channels", "Data/Day (Gbyte)", "Incoming (Mbps)"])
        for row, recorder in zip(summary[1:4], recorders):
            days = f"{recorder['full_record_days']:.2f}"
            self.assertEqual(row[2], f"{recorder['total_day_gbyte']:.2f}")
            self.assertEqual(row[3], f"{recorder['incoming_mbps']:.2f}")
            self.assertEqual(row[5], f"{recorder['capacity_gb']:.2f}")
            self.assertEqual(row[6], str(recorder["disks_to_buy"]))
            self.assertEqual(row[7], days)
        self.assertEqual([row[-1] for row in summary[1:4]], ["\u2717 No", "\u2713 Yes", "No target"])
        # Each recorder's tables hold the table format's lines, cell for cell: its channels, its
        # figures and, with a target, its disk options.
        sections = []
        for caption, rows in found[1:]:
            if caption == "Channels":
                sections.append({})
            sections[-1][caption] = rows
        blocks = table_text.split("\nPlan\n")[0].split("\nRecorder ")
        self.assertEqual(len(sections), 3)
        for block, section in zip(blocks, sections):
            lines, _, options = block.strip("\n").partition("\n\nDisk options\n")
            lines = lines.split("\n")[1:]
            channel_lines = lines[1:lines.index("")]
            figure_lines = lines[lines.index("") + 1:]
            self.assertEqual([" ".join(cell for cell in cells if cell) for cells in section["Channels"][1:]],
                             [" ".join(line.split()) for line in channel_lines])
            self.assertEqual([" ".join(cells) for cells in section["Figures"]],
                             [" ".join(line.split()) for line in figure_lines if line])
            self.assertEqual([" ".join(cell for cell in cells if cell) for cells in section.get("Disk options", [])],
                             [" ".join(line.split()) for line in options.split("\n") if line])


class Printed(unittest.TestCase):
    def test_the_example_prints_on_a_page_each_with_its_figures(self):
        with tempfile.TemporaryDirectory() as folder:
            report = pathlib.Path(folder, "report.html")
            output_of("-o", report, EXAMPLE)
            recorders = json.loads(output_of("-f", "json", EXAMPLE))["recorders"]
            pages = pdf_of(report, folder)
            text = "".join(pages)
            # The summary, then each recorder from the top of a page of its own.
            self.assertIn("Summary", pages[0])
            tops = [[line.strip() for line in page.splitlines() if line.strip()][:2] for page in pages[1:]]
            for number, recorder in enumerate(recorders, 1):
                heading = f"Recorder {number}: {recorder['name']}"
                self.assertTrue(any(heading in top for top in tops), (heading, tops))
            for recorder in recorders:
                self.assertIn(recorder["name"], text)
                for key in ["total_hour_mbyte", "total_day_gbyte", "capacity_gb", "full_record_hours",
                            "full_record_days"]:
                    self.assertIn(f"{recorder[key]:.2f}", text)
                self.assertIn(str(recorder["disk_needed_gb"]), text)
            png = pathlib.Path(folder, "report.png")
            chromium(f"--screenshot={png}", "--window-size=1000,1400", report.as_uri())
            self.assertEqual(png.read_bytes()[:8], b"\x89PNG\r\n\x1a\n")

    def test_a4_and_letter_give_a_page_per_recorder(self):
        with tempfile.TemporaryDirectory() as folder:
            report = report_of(three_recorders(), folder)
            html = report.read_text()
            for size in ["letter", "A4"]:
                with self.subTest(size):
                    sized = pathlib.Path(folder, f"report-{size}.html")
                    sized.write_text(html.replace("</style>", f"@page{{size:{size}}}</style>", 1))
                    pages = pdf_of(sized, folder)
                    # The summary's page, then each recorder from the top of a page: the yard's
                    # channels, figures and disk options go on over a second page.
                    tops = [next(line.strip() for line in page.splitlines() if line.strip()) for page in pages]
                    self.assertIn("Depot, north site", tops[0])
                    self.assertEqual(tops[1:], ["Recorder 1: Gate", "Recorder 2: Yard", tops[3],
                                                "Recorder 3: Office"])
                    self.assertNotIn("Recorder", tops[3])


class Hostile(unittest.TestCase):
    def test_names_show_as_text_and_inject_nothing(self):
        plan = {"name": HOSTILE[0], "recorders": [
            {"name": name, "retention_days": 30, "channels": [{"name": name, "bit_rate_kbps": 64, "count": 2}]}
            for name in HOSTILE]}
        with tempfile.TemporaryDirectory() as folder:
            report = report_of(plan, folder)
            dom = chromium("--dump-dom", report.as_uri()).decode()
        document = html5lib.parse(dom, namespaceHTMLElements=True)
        names = [element.tag.split("}")[1] for element in document.iter() if isinstance(element.tag, str)]
        self.assertNotIn("script", names)
        self.assertNotIn("img", names)
        self.assertEqual(sum(1 for n in names if n == "svg"), 1 + len(HOSTILE))  # the charts only
        self.assertEqual(texts_of(document.find(f".//{XHTML}h1")), HOSTILE[0])
        headings = [texts_of(h) for h in document.iter(XHTML + "h2")]
        self.assertIn("Recorder 2: " + HOSTILE[1], headings)
        # Controls and direction overrides show as U+FFFD.
        self.assertIn("Recorder 5: \ufffdevil\ufffd", headings)


class Shape(unittest.TestCase):
    def test_many_recorders_give_a_histogram_and_a_count_gives_one_bar(self):
        plan = {"recorders": [{"retention_days": 10 + r % 40, "channels": [{"bit_rate_kbps": 64 + 32 * (r % 50)}]}
                              for r in range(199)]}
        plan["recorders"].append({"name": "Hall", "channels": [{"bit_rate_kbps": 512, "count": 100000}]})
        with tempfile.TemporaryDirectory() as folder:
            document = parse(report_of(plan, folder).read_bytes())
        found = charts(document)
        days = found[0]
        self.assertLessEqual(len(days.findall(SVG + "rect")), 11)
        self.assertRegex(texts_of(days.find(SVG + "title")), r"^Number of recorders by days kept; \d+ below target$")
        captions = [texts_of(c) for c in document.iter(XHTML + "figcaption")]
        self.assertRegex(captions[0], r"^Days kept by 200 recorders; \d+ of them below their target\.$")
        hall = found[-1]
        self.assertEqual(len(hall.findall(SVG + "rect")), 1)
        self.assertEqual(texts_of(hall.find(SVG + "desc")), "CH 1\u2013100000 (100000 channels): 5.98 Gbyte.")


class Layout(unittest.TestCase):
    def test_long_names_stay_on_the_page(self):
        words = "Loading dock camera above the north gate, facing the yard and the road beyond it "
        plan = {"name": words * 3, "recorders": [
            {"name": words * 2, "retention_days": 30, "disk_gb": 2000,
             "channels": [{"name": words * 2, "bit_rate_kbps": 1024, "hours_per_day": 12}]},
            {"name": "W" * 300, "channels": [{"name": "\u5009" * 200, "bit_rate_kbps": 64}]}]}
        with tempfile.TemporaryDirectory() as folder:
            report = report_of(plan, folder)
            pdf = pathlib.Path(folder, "report.pdf")
            chromium(f"--print-to-pdf={pdf}", report.as_uri())
            boxes = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, check=True).stdout.decode()
        pages = re.findall(r'<page width="([\d.]+)"', boxes)
        right_edges = [float(x) for x in re.findall(r'xMax="([\d.]+)"', boxes)]
        self.assertTrue(pages and right_edges)
        self.assertLessEqual(max(right_edges), float(pages[0]))

    def test_empty_names_name_nothing_and_far_targets_leave_bars_readable(self):
        plan = {"name": "  ", "recorders": [
            {"name": "", "retention_days": 30, "channels": [{"bit_rate_kbps": 64}]},
            {"retention_days": 1e12, "channels": [{"bit_rate_kbps": 64}]}]}
        with tempfile.TemporaryDirectory() as folder:
            document = parse(report_of(plan, folder).read_bytes())
        self.assertEqual(texts_of(document.find(f".//{XHTML}h1")), "Storage plan")
        self.assertEqual([texts_of(h) for h in document.iter(XHTML + "h2")][1:], ["Recorder 1", "Recorder 2"])
        bars = [float(rect.get("width")) for rect in charts(document)[0].iter(SVG + "rect")]
        self.assertEqual(len(bars), 2)
        self.assertGreater(min(bars), 100)  # not squeezed by the target of 1e12 days


def with_epoch(epoch):
    """The environment with SOURCE_DATE_EPOCH set to epoch, or unset for None."""
    environment = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
    return environment if epoch is None else {**environment, "SOURCE_DATE_EPOCH": epoch}


def utc_today():
    return datetime.datetime.now(datetime.timezone.utc).date().isoformat()


class Reproducible(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.plan_file = pathlib.Path(self.folder.name, "plan.json")
        self.plan_file.write_text(json.dumps(three_recorders()))

    def tearDown(self):
        self.folder.cleanup()

    def test_a_date_that_is_not_a_number_of_seconds_is_refused(self):
        for epoch in ["abc", "-1", "1.5", " 12", "253402300800"]:
            with self.subTest(epoch):
                result = run("-f", "html", self.plan_file, env=with_epoch(epoch))
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertIn(b"SOURCE_DATE_EPOCH", result.stderr)
        # The other formats carry no date and take no notice.
        self.assertEqual(run("-f", "json", self.plan_file, env=with_epoch("abc")).returncode, 0)

    def test_the_same_epoch_gives_the_same_bytes(self):
        first = output_of("-f", "html", self.plan_file, env=with_epoch("1700000000"))
        second = output_of("-f", "html", self.plan_file, env=with_epoch("1700000000"))
        self.assertEqual(first, second)
        self.assertIn(b'<time datetime="2023-11-14">2023-11-14</time>', first)

    def test_without_an_epoch_the_report_is_dated_the_day_it_is_written(self):
        # The date before and after the run: a run across midnight has either.
        before = utc_today()
        report = output_of("-f", "html", self.plan_file, env=with_epoch(None))
        after = utc_today()
        dated = [day for day in {before, after} if f'<time datetime="{day}">{day}</time>'.encode() in report]
        self.assertTrue(dated, f"the report is dated neither {before} nor {after}")


if __name__ == "__main__":
    if not shutil.which("chromium"):
        sys.exit("chromium is not installed (Debian's package chromium)")
    planner.main()
