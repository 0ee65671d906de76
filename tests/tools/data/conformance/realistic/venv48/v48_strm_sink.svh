// Takes beats through the monitor's view, stalls now and then, and rebuilds packets.
class strm_sink extends v48_component;
  strm_vif vif;
  strm_mon_vif mvif;
  v48_chan #(strm_packet) done;
  rand bit [1:0] stall_weight;
  int unsigned n_packets;

  constraint c_stall { stall_weight dist {0 := 1, [1:3] := 3}; }

  function new(string name, v48_component parent = null);
    super.new(name, parent);
    done = new();
  endfunction

  virtual function string kind();
    return "strm_sink";
  endfunction

  virtual function void build();
    if (!v48_cfg #(strm_vif)::get(full_name(), vif))
      v48_log::get().fail("SNK", "no stream interface");
    // The monitor's view, if the bench gave one, else the whole interface's.
    if (!v48_cfg #(strm_mon_vif)::get(full_name(), mvif)) mvif = vif;
  endfunction

  virtual task run();
    beat_t got[$];
    fork
      forever begin
        bit stall;
        if (!std::randomize(stall) with { stall dist {1 := stall_weight, 0 := 4}; }) stall = 0;
        vif.snk_cb.ready <= !stall;
        @(vif.snk_cb);
      end
    join_none
    forever begin
      @(mvif.mon_cb iff mvif.mon_cb.valid && mvif.mon_cb.ready);
      got.push_back(mvif.mon_cb.data);
      if (mvif.mon_cb.last) begin
        strm_packet p = new($sformatf("rx%0d", n_packets));
        p.beats = new[got.size()];
        foreach (got[i]) p.beats[i] = got[i];
        p.checksum = strm_packet::sum_of(p.beats);
        done.put(p);
        got.delete();
        n_packets++;
      end
    end
  endtask
endclass
