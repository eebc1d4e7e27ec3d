#!/usr/bin/env python3
"""mondrel-plan with today's cameras, as a process: a channel's bit rate
estimated from the camera's size, codec, frame rate and scene, and each
recorder's incoming bandwidth, in every format.

    python3 cameras_test.py path/to/mondrel-plan
"""
import csv
import io
import json
import unittest

import planner
from planner import output_of, plan_of, run

FOUR_MP = {"resolution": "4MP", "codec": "h265", "fps": 15, "scene": "medium"}


def json_of(*recorders):
    return json.loads(output_of("-f", "json", "-", stdin=plan_of(*recorders)))


class Estimate(unittest.TestCase):
    def test_a_camera_records_as_a_channel_of_its_estimated_bit_rate(self):
        # 2560 x 1440 x 15 x 2 x 0.07 x 0.5 / 1000 = 3870.72
        camera, given = json_of({"channels": [FOUR_MP]}, {"channels": [{"bit_rate_kbps": 3871}]})["recorders"]
        channel = camera["channels"][0]
        self.assertEqual(channel["bit_rate_kbps"], 3871)
        self.assertEqual({key: channel[key] for key in ("estimated", "resolution", "codec", "scene", "fps")},
                         {"estimated": True, **FOUR_MP})
        # Today's keys first and in their places, the camera's after them.
        self.assertEqual(list(channel)[:len(given["channels"][0])], list(given["channels"][0]))
        self.assertEqual({key: value for key, value in channel.items() if key in given["channels"][0]},
                         given["channels"][0])
        figures = ("total_hour_mbyte", "total_day_gbyte", "capacity_gb", "full_record_hours", "full_record_days",
                   "incoming_mbps")
        self.assertEqual([camera[key] for key in figures], [given[key] for key in figures])

    def test_the_scene_is_still_unless_given(self):
        channel = json_of({"channels": [{"resolution": "1080p", "codec": "h264", "fps": 30}]})["recorders"][0]
        self.assertEqual((channel["channels"][0]["bit_rate_kbps"], channel["channels"][0]["scene"]), (4355, "low"))

    def test_the_table_and_the_report_mark_an_estimate_and_name_the_camera(self):
        plan = plan_of({"channels": [FOUR_MP, {"bit_rate_kbps": 512}]})
        table = output_of("-", stdin=plan).decode()
        self.assertRegex(table, r"\n 1 +4MP H\.265 at 15 fps, medium motion +~3871 +ON ")
        self.assertRegex(table, r"\n 2 +512 +ON ")
        report = output_of("-f", "html", "-", stdin=plan, env={"SOURCE_DATE_EPOCH": "0"}).decode()
        self.assertIn("<td>\u2248 3871</td>", report)
        self.assertIn('<td class="t">4MP H.265 at 15 fps, medium motion</td>', report)

    def test_a_wrong_camera_exits_2_naming_its_key(self):
        cases = [
            ({"resolution": "D1", "fps": 8, "codec": "h264"}, "recorders[0].channels[0].codec: "),
            ({"resolution": "4MP", "fps": 15}, 'recorders[0].channels[0]: a camera\'s size in "resolution" needs'),
            ({"bit_rate_kbps": 64, "scene": "high"}, "recorders[0].channels[0].scene: "),
            ({"resolution": "12MP", "codec": "h264", "fps": 30, "scene": "high"},
             "recorders[0].channels[0]: the camera's estimated bit rate, 100800 Kbps, is above 100000"),
        ]
        for channel, message in cases:
            with self.subTest(channel=channel):
                result = run("-", stdin=plan_of({"channels": [channel]}))
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertIn(message, result.stderr.decode())


class IncomingBandwidth(unittest.TestCase):
    SIXTEEN = {"channels": [{**FOUR_MP, "count": 16}]}

    def test_a_recorder_over_its_most_is_marked_in_every_format_and_the_command_succeeds(self):
        # 16 x 3871 Kbps = 61936 Kbps: 61.94 Mbps, over 50, under 62.
        plan = plan_of({**self.SIXTEEN, "max_incoming_mbps": 50}, {**self.SIXTEEN, "max_incoming_mbps": 62},
                       self.SIXTEEN)
        over, under, unlimited = json.loads(output_of("-f", "json", "-", stdin=plan))["recorders"]
        self.assertEqual((over["incoming_mbps"], over["max_incoming_mbps"], over["over_incoming_mbps"]),
                         (61.94, 50, True))
        self.assertEqual((under["incoming_mbps"], under["max_incoming_mbps"]), (61.94, 62))
        self.assertNotIn("over_incoming_mbps", under)
        self.assertNotIn("max_incoming_mbps", unlimited)
        rows = list(csv.DictReader(io.StringIO(output_of("-f", "csv", "-", stdin=plan).decode(), newline="")))
        self.assertEqual([(row["incoming_mbps"], row["max_incoming_mbps"], row["over_incoming_mbps"]) for row in rows],
                         [("61.94", "50", "true"), ("61.94", "62", "false"), ("61.94", "", "false")])
        table = output_of("-", stdin=plan).decode()
        self.assertRegex(table, r"\nIncoming \(Mbps\) +61\.94 \(over\)\nMax incoming \(Mbps\) +50\n")
        self.assertRegex(table, r"\nIncoming \(Mbps\) +185\.81\n")  # the plan's 3 x 61936 Kbps
        report = output_of("-f", "html", "-", stdin=plan, env={"SOURCE_DATE_EPOCH": "0"}).decode()
        self.assertIn('<th scope="row">Incoming (Mbps)</th><td>61.94 (over)</td>', report)

    def test_schedules_do_not_lower_it_and_hundredths_round_in_whole_numbers(self):
        plan = json_of({"channels": [{"bit_rate_kbps": 1005, "hours_per_day": 1, "recording_percent": 1}]},
                       {"channels": [{"bit_rate_kbps": 1004, "audio": False}]})
        self.assertEqual([r["incoming_mbps"] for r in plan["recorders"]], [1.01, 1.0])
        self.assertEqual(plan["totals"]["incoming_mbps"], 2.01)  # 2009 Kbps


if __name__ == "__main__":
    planner.main()
