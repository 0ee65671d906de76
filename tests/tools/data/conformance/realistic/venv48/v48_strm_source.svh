// Drives packets through the source clocking block, beat by beat.
class strm_source extends v48_component;
  strm_vif vif;
  v48_chan #(strm_packet, 4) todo;
  int unsigned n_beats;

  function new(string name, v48_component parent = null);
    super.new(name, parent);
    todo = new();
  endfunction

  virtual function string kind();
    return "strm_source";
  endfunction

  virtual function void build();
    if (!v48_cfg #(strm_vif)::get(full_name(), vif))
      v48_log::get().fail("SRC", "no stream interface");
  endfunction

  virtual task run();
    strm_packet p;
    vif.src_cb.valid <= 1'b0;
    forever begin
      todo.get(p);
      p.stamp(0);
      foreach (p.beats[i]) begin
        repeat (p.gaps[i]) @(vif.src_cb);
        vif.src_cb.valid <= 1'b1;
        vif.src_cb.data <= p.beats[i];
        vif.src_cb.last <= i == p.beats.size() - 1;
        do @(vif.src_cb); while (!vif.src_cb.ready);
        vif.src_cb.valid <= 1'b0;
        n_beats++;
      end
      p.stamp(1);
    end
  endtask
endclass
