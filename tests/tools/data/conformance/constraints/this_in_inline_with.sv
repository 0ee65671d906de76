// Inline constraints naming the randomised object's members through this, array sizes tied together and queues in inside.
module ze_this_inline;
  class pkt_c;
    rand int len;
    rand byte data [];
    rand byte tags [$];
    int max_len = 16;
    constraint c_sz { data.size() == len; tags.size() == data.size() / 2; }
  endclass
  pkt_c p = new;
  int allowed [$] = '{2, 4, 8};
  initial begin
    void'(p.randomize() with { this.len inside {allowed}; this.len <= this.max_len; });
    void'(p.randomize() with { len == 4; foreach (data[i]) data[i] == byte'(i); unique {tags}; });
  end
endmodule
