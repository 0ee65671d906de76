library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.apb_pkg.all;

entity apb_sys is
  port (
    pclk, presetn : in  std_ulogic;
    req           : in  apb_req_t;
    rsp           : out apb_rsp_t;
    ctrl          : out std_ulogic_vector(31 downto 0)
  );
end entity;

architecture rtl of apb_sys is
  constant TIMER_MAP : reg_map_t(0 to 1) := (
    (offset => 0, reset => x"000000FF", rw => true),
    (offset => 4, reset => (others => '0'), rw => false));
  signal rsps   : apb_rsp_vec_t(0 to 1);
  signal regs_a : std_ulogic_vector(4 * 32 - 1 downto 0);
  signal regs_b : std_ulogic_vector(2 * 32 - 1 downto 0);
  signal sel    : std_ulogic_vector(1 downto 0);
  signal req_a, req_b : apb_req_t;
begin
  sel(0) <= '1' when req.paddr(11 downto 8) = x"0" else '0';
  sel(1) <= '1' when req.paddr(11 downto 8) = x"1" else '0';

  process (req, sel)
  begin
    req_a <= req;
    req_b <= req;
    req_a.psel <= req.psel and sel(0);
    req_b.psel <= req.psel and sel(1);
    req_b.paddr <= (7 downto 0 => req.paddr(7 downto 0), others => '0');
  end process;

  u_ctrl : entity work.apb_regs
    port map (pclk => pclk, presetn => presetn, req => req_a, rsp => rsps(0), regs_o => regs_a);
  u_timer : entity work.apb_regs
    generic map (REG_MAP => TIMER_MAP, BASE => 0)
    port map (pclk => pclk, presetn => presetn, req => req_b, rsp => rsps(1), regs_o => regs_b);

  rsp <= rsps(0) when sel(0) = '1' else rsps(1) when sel(1) = '1' else APB_RSP_IDLE;
  ctrl <= regs_a(31 downto 0);
end architecture;
