library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity fabric is
  generic (N : positive := 2);
  port (
    clk   : in  std_logic;
    reqs  : in  req_array_t(0 to N - 1);
    rdata : out byte_array_t;
    ready : out std_logic_vector(N - 1 downto 0)
  );
end entity;

architecture rtl of fabric is
  type rsp_array_t is array (0 to N - 1) of rsp_t;
  signal rsps : rsp_array_t;
begin
  g_bank : for i in 0 to N - 1 generate
    u_bank : entity work.regbank
      generic map (BASE => i * 16, DEPTH => 16)
      port map (clk => clk, req => reqs(i), rsp => rsps(i));
    ready(i) <= rsps(i).ready;
  end generate;

  process (rsps)
    variable acc : byte_array_t;
  begin
    acc := (others => (others => '0'));
    for i in rsps'range loop
      for l in acc'range loop
        acc(l) := acc(l) or rsps(i).rdata(l);
      end loop;
    end loop;
    rdata <= acc;
  end process;
end architecture;
