#!/usr/bin/env python3
"""Recording schedules, disk arrays, the disks a target needs and the plan's
totals, as the planner writes them; and a plan that uses none of them
(golden/plan.json, whose outputs golden_test.py holds byte for byte).

    python3 schedules_and_disks_test.py path/to/mondrel-plan
"""
import json
import pathlib
import unittest

import planner
from planner import START, output_of

GOLDEN = pathlib.Path(__file__).resolve().parent / "golden"


def written(plan, output_format):
    return output_of("-f", output_format, "-", stdin=json.dumps(plan).encode())


class WithoutSchedulesOrDisks(unittest.TestCase):
    def test_the_table_shows_no_schedule_and_no_disks(self):
        table = output_of("-f", "table", GOLDEN / "plan.json")
        self.assertNotIn(b"Hours/Day", table)  # no channel has a schedule
        self.assertNotIn(b"\nDisks  ", table.split(b"\nPlan\n")[0])  # no recorder gives disks


EIGHT_IN_RAID_6 = {"disks": {"size_gb": 4000, "count": 8, "raid": "6"}, "retention_days": 30,
                   "channels": [{"bit_rate_kbps": 4096, "count": 16, "hours_per_day": 12, "recording_percent": 30}]}


class ScheduleAndRaid(unittest.TestCase):
    def test_eight_disks_in_raid_6_and_channels_recording_part_time(self):
        # 4096 Kbps with audio: 1829.98 Mbyte an hour. 12 hours a day at 30 %
        # are 3.6 hours: 6.43 Gbyte a day, 102.94 for sixteen channels. Each
        # 4000 GB disk holds 3725.29 binary GB and 3717.29 usable; RAID 6 of 8
        # keeps 6 of data: 22351.74 GB, 22303.74 usable, 780.03 hours of
        # recording and 216.67 days. 30 days need 6 data disks of 562 GB, or 4
        # disks of 4000 GB (2 of data: 72.22 days).
        recorder = json.loads(written({"recorders": [EIGHT_IN_RAID_6]}, "json"))["recorders"][0]
        self.assertEqual(recorder["disk_gb"], 4000)
        self.assertEqual(recorder["disks"], {"size_gb": 4000, "count": 8, "raid": "6", "data_disks": 6,
                                             "hot_spares": 0, "workload_tb_per_year": 180})
        self.assertEqual(recorder["channels"][15], {
            "channel": 16, "name": None, "bit_rate_kbps": 4096, "audio": True, "hours_per_day": 12,
            "recording_percent": 30, "hour_mbyte": 1829.98, "day_gbyte": 6.43})
        figures = {key: recorder[key] for key in ["total_hour_mbyte", "total_day_gbyte", "capacity_gb",
                                                  "full_record_hours", "full_record_days", "disk_needed_gb",
                                                  "disks_needed"]}
        self.assertEqual(figures, {"total_hour_mbyte": 29279.74, "total_day_gbyte": 102.94, "capacity_gb": 22351.74,
                                   "full_record_hours": 780.03, "full_record_days": 216.67, "disk_needed_gb": 562,
                                   "disks_needed": 4})

    def test_the_table_shows_schedules_and_disks_only_where_given(self):
        plain = {"channels": [{"bit_rate_kbps": 64}]}
        table = written({"recorders": [EIGHT_IN_RAID_6, plain]}, "table").decode()
        first, second = table.split("\nRecorder 2\n")
        self.assertIn("CH  Name  Bit Rate (Kbps)  Audio  Hours/Day  Recording (%)  Data/Hour (Mbyte)", first)
        self.assertIn("\n 1                   4096  ON            12             30            1829.98              6.43\n",
                      first)
        self.assertRegex(first, r"\nDisks +8 in RAID 6 \(6 data\)\n")
        self.assertRegex(first, r"\nHDD Size needed \(GB\) +562\nDisks needed +4\n")
        self.assertNotIn("Hours/Day", second)
        # No "Disks" row for the recorder without disks; its "Disks to buy" row stays.
        self.assertNotRegex(second.split("\nPlan\n")[0], r"\nDisks +[0-9]")

    def test_channels_recording_for_moments_never_fill_the_disk(self):
        # The days are beyond single precision: never full, as for no data at all.
        plan = {"recorders": [{"channels": [{"bit_rate_kbps": 32, "hours_per_day": 1e-36}]}]}
        recorder = json.loads(written(plan, "json"))["recorders"][0]
        self.assertIsNone(recorder["full_record_days"])
        self.assertIsNotNone(recorder["full_record_hours"])
        self.assertRegex(written(plan, "table").decode(), r"\nHDD Full record time \(Day\) +Unlimited\n")

    def test_csv_appends_the_disks(self):
        rows = written({"recorders": [EIGHT_IN_RAID_6]}, "csv").decode().split("\r\n")
        self.assertTrue(rows[0].endswith(",disk_needed_gb,disks,raid,data_disks,disks_needed,incoming_mbps,"
                                         "max_incoming_mbps,over_incoming_mbps,writes_tb_per_year,"
                                         "workload_tb_per_year,over_workload,hot_spares,bays,over_bays,disks_to_buy,"
                                         "suggested_size_gb"))
        # 102.94 Gbyte a day write 6.72 TB a year on each disk, the share of one of 6 data disks. 30 days
        # take 4 disks of 4000 GB, or 4 of 2000 GB, the least raw capacity among the fewest disks.
        self.assertTrue(rows[1].endswith(",30,562,8,6,6,4,65.54,,false,6.72,180,false,0,,false,4,2000"))


class PlanTotals(unittest.TestCase):
    def test_totals_are_sums_of_the_recorders_own_figures(self):
        plan = {"recorders": [
            {"disk_gb": 2000, "channels": [{"bit_rate_kbps": 64}]},
            {"disks": {"size_gb": 2000, "count": 4, "raid": "5"},
             "channels": [{"bit_rate_kbps": 256, "count": 4, "hours_per_day": 12, "recording_percent": 30}]},
            {"disk_gb": 499, "channels": [{"bit_rate_kbps": 512, "hours_per_day": 8}]}]}
        output = json.loads(written(plan, "json"))
        shown = [(r["total_hour_mbyte"], r["total_day_gbyte"], r["capacity_gb"]) for r in output["recorders"]]
        self.assertEqual(shown, [(58.11, 1.36, 1862.65), (569.93, 2.00, 5587.94), (254.98, 1.99, 464.73)])
        # The recorders' figures in single precision, summed in double:
        #   hour      58.1085205078125 + 569.93408203125 + 254.9835205078125 = 883.026123046875
        #   day       1.3619184494018555 + 2.0036745071411133 + 1.9920587539672852 = 5.357651710510254
        #   capacity  1862.6451416015625 + 5587.935546875 + 464.7299499511719 = 7915.310638427734
        # Their two-decimal texts would sum to 883.02, 5.35 and 7915.32. The
        # incoming bandwidth is 64 + 4 x 256 + 512 = 1600 Kbps, schedules aside.
        self.assertEqual(output["totals"], {"recorders": 3, "channels": 6, "disks": 6, "total_hour_mbyte": 883.03,
                                            "total_day_gbyte": 5.36, "capacity_gb": 7915.31, "incoming_mbps": 1.6,
                                            "disks_to_buy": 6})
        self.assertIn(b'"incoming_mbps":1.60,', written(plan, "json"))
        table = written(plan, "table").decode()
        self.assertTrue(table.endswith("\nPlan\nRecorders                      3\nChannels                       6\n"
                                       "Disks                          6\nTotal Data/Hour (Mbyte)   883.03\n"
                                       "Total Data/Day (Gbyte)      5.36\nIncoming (Mbps)             1.60\n"
                                       "Capacity (GB)            7915.31\nDisks to buy                   6\n"), table)

    def test_one_recorder_has_totals_in_json_only(self):
        plan = {"recorders": [{"channels": [{"bit_rate_kbps": 64, "count": 2}]}]}
        self.assertEqual(json.loads(written(plan, "json"))["totals"], {
            "recorders": 1, "channels": 2, "disks": 1, "total_hour_mbyte": 116.22, "total_day_gbyte": 2.72,
            "capacity_gb": float(START["capacity"]), "incoming_mbps": 0.13, "disks_to_buy": 1})
        self.assertNotIn(b"\nPlan\n", written(plan, "table"))


if __name__ == "__main__":
    planner.main()
