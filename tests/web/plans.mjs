// Random plans that use every key of the plan format, each number written
// in one of the ways JSON allows for it, from a seeded generator so that a
// failing plan can be made again: MONDREL_SEED=<the seed printed>.
export function seededRandom(seed) {
  let state = seed >>> 0;
  // mulberry32
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

export function newSeed() {
  return process.env.MONDREL_SEED ? Number(process.env.MONDREL_SEED) : Math.floor(Math.random() * 2 ** 31);
}

const RESOLUTIONS = ["D1", "HD1", "CIF", "WD1", "WHD1", "WCIF"];
const CAMERA_SIZES = ["720p", "1080p", "2MP", "3MP", "4MP", "5MP", "6MP", "8MP", "4K", "12MP", "1280x960", "640x480"];
// The highest frame rate of each scene that keeps every camera's estimate
// within the plan's bit rates.
const SCENES = [["low", 60], ["medium", 30], ["high", 25]];
const RAID = [["none", 1, 1], ["0", 1, 1], ["1", 2, 1], ["5", 3, 1], ["6", 4, 1], ["10", 4, 2]];
const NAME_PIECES = ["Shop", "Gate", "Yard", "Till", "Hall", "Dock", "Café", "门口", "O'Brien", "A&B", "Lot-7", "=sum"];

export class PlanMaker {
  constructor(seed) {
    this.random = seededRandom(seed);
  }

  below(n) { return Math.floor(this.random() * n); }
  between(low, high) { return low + this.below(high - low + 1); }
  chance(p) { return this.random() < p; }
  pick(list) { return list[this.below(list.length)]; }

  // A whole number as JSON may write it: 64, 64.0 or 6.4e1.
  whole(n) {
    const way = this.below(6);
    if (way === 0) return `${n}.0`;
    if (way === 1) return `${n}e0`;
    if (way === 2 && n % 10 === 0) return `${n / 10}e1`;
    return `${n}`;
  }

  // A number above 0 up to `most`, with up to two decimals.
  decimal(most) {
    const hundredths = this.between(1, most * 100);
    const text = (hundredths / 100).toString();
    return this.chance(0.2) ? `${text}e0` : text;
  }

  name() { return `${this.pick(NAME_PIECES)} ${this.below(1000)}`; }

  channel() {
    const keys = [];
    if (this.chance(0.6)) keys.push(`"name": ${JSON.stringify(this.name())}`);
    const way = this.below(10);
    if (way < 5) {
      keys.push(`"bit_rate_kbps": ${this.whole(this.between(32, this.chance(0.2) ? 100000 : 16384))}`);
    } else if (way < 7) {
      keys.push(`"resolution": "${this.pick(RESOLUTIONS)}"`, `"fps": ${this.whole(this.between(1, 30))}`);
    } else {
      const [scene, fastest] = this.pick(SCENES);
      keys.push(`"resolution": "${this.pick(CAMERA_SIZES)}"`, `"codec": "${this.pick(["h264", "h265"])}"`,
        `"fps": ${this.whole(this.between(1, fastest))}`);
      if (scene !== "low" || this.chance(0.5)) keys.push(`"scene": "${scene}"`);
    }
    if (this.chance(0.5)) keys.push(`"audio": ${this.chance(0.5)}`);
    if (this.chance(0.4)) keys.push(`"count": ${this.whole(this.between(1, 16))}`);
    if (this.chance(0.3)) keys.push(`"hours_per_day": ${this.decimal(24)}`);
    if (this.chance(0.3)) keys.push(`"recording_percent": ${this.decimal(100)}`);
    return `{${keys.join(", ")}}`;
  }

  retention() {
    const way = this.below(5);
    if (way === 0) return "18446744073709551615";
    if (way === 1) return this.decimal(400);
    return this.whole(this.between(1, 400));
  }

  recorder() {
    const keys = [];
    if (this.chance(0.8)) keys.push(`"name": ${JSON.stringify(this.name())}`);
    if (this.chance(0.5)) {
      const [raid, fewest, step] = this.pick(RAID);
      const count = fewest + step * this.below(6);
      const disks = [`"size_gb": ${this.whole(this.between(1, 20000))}`];
      if (count !== 1 || this.chance(0.5)) disks.push(`"count": ${this.whole(count)}`);
      if (raid !== "none" || this.chance(0.5)) disks.push(`"raid": "${raid}"`);
      if (this.chance(0.3)) disks.push(`"hot_spares": ${this.whole(this.between(0, 3))}`);
      if (this.chance(0.3)) disks.push(`"workload_tb_per_year": ${this.whole(this.pick([180, 550, this.between(1, 1000)]))}`);
      keys.push(`"disks": {${disks.join(", ")}}`);
    } else if (this.chance(0.8)) {
      keys.push(`"disk_gb": ${this.whole(this.between(1, 20000))}`);
    }
    if (this.chance(0.6)) keys.push(`"retention_days": ${this.retention()}`);
    if (this.chance(0.4)) keys.push(`"max_incoming_mbps": ${this.decimal(200)}`);
    if (this.chance(0.3)) keys.push(`"bays": ${this.whole(this.between(1, 24))}`);
    const channels = Array.from({ length: this.between(1, 6) }, () => this.channel());
    keys.push(`"channels": [\n    ${channels.join(",\n    ")}]`);
    return `{${keys.join(", ")}}`;
  }

  // A plan of at most `most` recorders, with `name` (which tells it apart).
  // Some disk sizes to choose from, each once, in any order.
  diskSizes() {
    const sizes = new Set(Array.from({ length: this.between(1, 6) }, () => 1000 * this.between(1, 30)));
    return `[${[...sizes].map((size) => this.whole(size)).join(", ")}]`;
  }

  plan(name, most) {
    const recorders = Array.from({ length: this.between(1, most) }, () => this.recorder());
    const sizes = this.chance(0.4) ? `"disk_sizes_gb": ${this.diskSizes()}, ` : "";
    return `{"name": ${JSON.stringify(name)}, ${sizes}"recorders": [\n  ${recorders.join(",\n  ")}]}\n`;
  }
}
