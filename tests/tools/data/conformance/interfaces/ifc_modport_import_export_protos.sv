// Modport imports and exports of subprograms by prototype: a modport exports a task the
// connected module defines, imports a function by its full prototype, and a module
// defines the exported task as port.task.
interface k45_svc_if;
  logic [7:0] last;
  function automatic logic [7:0] crc8(logic [7:0] d);
    return {d[6:0], d[7] ^ d[0]};
  endfunction
  modport client (import function logic [7:0] crc8(logic [7:0] d), import task request(input int n));
  modport server (export task request(input int n), input last);
  extern task request(input int n);
endinterface

module k45_svc_server (k45_svc_if.server s);
  int served;
  task s.request(input int n);
    served += n;
  endtask
endmodule

module k45_svc_client (k45_svc_if.client c);
  logic [7:0] v = 8'h3c;
  initial begin
    v = c.crc8(v);
    c.request(2);
  end
endmodule

module k45_svc_top;
  k45_svc_if bus ();
  k45_svc_server srv (bus.server);
  k45_svc_client cli (bus.client);
endmodule
