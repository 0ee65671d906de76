library ieee;
use ieee.std_logic_1164.all;

entity pipe_reg is
  generic (type data_t; RESET_VALUE : data_t; STAGES : natural := 1);
  port (clk, rst : in std_logic; d : in data_t; q : out data_t);
end entity;

architecture rtl of pipe_reg is
  type stages_t is array (0 to STAGES) of data_t;
  signal s : stages_t;
begin
  s(0) <= d;
  g : for i in 1 to STAGES generate
    process (clk)
    begin
      if rising_edge(clk) then
        if rst = '1' then
          s(i) <= RESET_VALUE;
        else
          s(i) <= s(i - 1);
        end if;
      end if;
    end process;
  end generate;
  q <= s(STAGES);
end architecture;
