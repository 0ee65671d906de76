// A packet: a lane, a burst of beats and a gap before each beat.
class strm_packet extends v48_item implements v48_item_if #(strm_packet);
  randc lane_e lane;
  rand beat_t beats[];
  rand int unsigned gaps[$];
  rand bit [3:0] len;
  rand bit checksum_ok;
  beat_t checksum;
  int unsigned n_post;

  constraint c_len { len inside {[1:12]}; beats.size() == len; gaps.size() == len; }
  constraint c_beats {
    foreach (beats[i]) {
      beats[i] != '1;
      if (i > 0) beats[i] != beats[i-1];
    }
    if (len > 1) unique {beats[0], beats[1]};
  }
  constraint c_gaps { foreach (gaps[i]) gaps[i] dist {0 := 8, [1:2] := 2}; }
  constraint c_lane_gaps { lane == LANE_D -> gaps.sum() with (int'(item)) == 0; }
  constraint c_ok { soft checksum_ok == 1; }

  `V48_FACTORY(strm_packet)

  function new(string name = "strm_packet");
    super.new(name);
  endfunction

  function void pre_randomize();
    n_post = 0;
  endfunction

  function void post_randomize();
    checksum = sum_of(beats);
    if (!checksum_ok) checksum = ~checksum;
    n_post++;
  endfunction

  static function beat_t sum_of(const ref beat_t bs[]);
    beat_t s = '0;
    foreach (bs[i]) s ^= bs[i];
    return s;
  endfunction

  virtual function string sprint();
    return $sformatf("%s lane=%s len=%0d sum=%04h", super.sprint(), lane.name(), beats.size(), checksum);
  endfunction

  virtual function bit same_as(strm_packet other);
    return other != null && beats == other.beats;
  endfunction

  virtual function strm_packet duplicate();
    strm_packet c = new this;
    c.beats = new[beats.size()] (beats);
    return c;
  endfunction
endclass
