// chandles in unpacked structs and classes, event variables assigned, compared with each
// other and with null, triggered and waited on; strings in unpacked structs and queues.
module zt_dt_chandle_event_string;
  typedef struct {
    chandle ctx;
    string  name;
    int     id;
  } handle_rec_t;
  class owner_c;
    chandle raw;
    event done;
  endclass
  handle_rec_t recs [$];
  event e1, e2;
  event alias_e;
  string names [$];
  owner_c o = new;
  bit same;
  initial begin
    recs.push_back('{null, "first", 1});
    if (recs[0].ctx == null) recs[0].name = {recs[0].name, "_empty"};
    names.push_back(recs[0].name);
    names = {names, "second"};
    alias_e = e1;
    same = (alias_e == e1);
    same = (e1 != e2) && (e2 != null);
    o.raw = recs[0].ctx;
    same = o.raw == null;
    fork
      @(alias_e) names.push_back("woken");
      -> e1;
    join
    e2 = null;
    -> o.done;
  end
endmodule
